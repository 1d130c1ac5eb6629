/*
 * Checks the distance arithmetic on the globe and the desktop's substitutes for a phone's sensors.
 * Arrow keys or a recorded track move the location, and a right drag turns compass and gyroscope
 * together. The driver steps the frames in which posted input and started services take effect, so
 * each check follows a step, a wait or a drag.
 */
#include <fstream>

#include "engine/base/per_run.h"
#include "platform/desktop/desktop_location.h"
#include "platform/motion.h"
#include "support/driver.h"
#include "support/near.h"
#include "support/scripted_phone.h"

namespace platform {
namespace {

using namespace engine;

class LocationTest : public testing::Test {
 protected:
  Driver driver;
  ScriptedPhone phone;
};

TEST(Geo, MeasuresOnTheSphere) {
  EXPECT_NEAR(Geo::AxisDistance({0, 0}, {0, 1}).northSouth, 111.195, 1e-3);
  // From 179.5 to -179.5 is one degree across the date line, not 359, and at latitude 60 a degree
  // is half of 111.195 km.
  EXPECT_NEAR(Geo::AxisDistance({179.5, 60}, {-179.5, 60}).eastWest, 55.597, 1e-3);
  EXPECT_NEAR(Geo::Destination({10, 0}, 111.195, 270).lng, 9, 1e-5);
  EXPECT_NEAR(Geo::Distance(kSeoulCityHall, Geo::Destination(kSeoulCityHall, 4, 135)), 4, 1e-4);
}

TEST_F(LocationTest, TheArrowKeysWalkAndOnlyLongEnoughMovesAreReported) {
  Location& location = Use<Location>();
  phone.location->switchedOn = false;
  location.Start();
  driver.Step();
  EXPECT_FALSE(location.HasPosition());

  phone.location->switchedOn = true;
  location.Start();
  driver.Step();
  EXPECT_EQ(location.LastFix().place, kSeoulCityHall);

  int reports = 0;
  location.UpdateDistance = 9.9;
  location.OnLocationChanged.Add(&location, [&] { ++reports; });
  Input::PostKey(Key::Up, true);
  driver.Step(61);
  // The walk covers 40 m in these steps, so each report stands for 10 m, just over the 9.9 asked
  // for.
  EXPECT_EQ(reports, 4);
  EXPECT_NEAR(location.LastFix().place.lat, kSeoulCityHall.lat + 0.04 / 111.195, 1e-6);
}

TEST_F(LocationTest, TheDesktopReplaysARecordingOrElseWalks) {
  const std::string path = phone.DataFolder() + "/walk.nmea";
  std::ofstream(path) << "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
  const auto replay = MakeDesktopLocation(path);
  replay->Start();
  driver.WaitUntil([&] { return replay->HasPosition() && replay->Position().y > 48; }, 600);
  // 4807.038 means 48 degrees and 7.038 minutes: 48 + 7.038 / 60 = 48.1173. Longitude is x and
  // latitude y.
  EXPECT_THAT(replay->Position(), IsNear(Vector2(11.5167, 48.1173)));

  const auto fallback = MakeDesktopLocation(path + ".missing");
  fallback->Start();
  driver.Step();
  EXPECT_EQ(fallback->LastFix().place, kSeoulCityHall);
}

TEST_F(LocationTest, ARightDragTurnsTheCompassAndTheAttitude) {
  const auto camera = [] {
    return Quaternion::Euler({90, 180, 180}) * Use<Gyroscope>().Attitude() * Quaternion::Euler({0, 0, 180});
  };
  Use<PhoneAim>().heading = 300;
  Use<Compass>().SetEnabled(true);
  Use<Gyroscope>().SetEnabled(true);
  EXPECT_THAT(camera() * Vector3::Forward(), IsNear(Vector3::Forward()));
  EXPECT_THAT(camera() * Vector3::Up(), IsNear(Vector3::Up()));

  driver.Drag(Vector2(450, 600), {0, 450}, 10, Input::Button::Secondary);
  // 450 pixels turn by 90 degrees, and 300 + 90 wraps to 30. The other 150 pixels tilt the view up
  // by 30 degrees, hence a forward y of sin 30 = 0.5.
  EXPECT_NEAR(Use<Compass>().TrueHeading(), 30, 0.1);
  EXPECT_THAT(camera() * Vector3::Forward(), IsNear(Vector3(0.866, 0.5, 0)));
}

}  // namespace
}  // namespace platform
