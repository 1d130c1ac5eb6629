#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "platform/map/map_view.h"
#include "support/app/app_test.h"
#include "video_maker/upload/upload_panel_map.h"

namespace Trovi {
namespace {

TEST(PostUploadMap, ADragCoastsByItsLastFramesMovement) {
  struct Case {
    float moved;
    float seconds;
  };
  // A still release coasts a little under the minimum; 100 pixels and beyond coast for the most.
  for (const Case& test : {Case{0, 0.5f - 1.0f / 9}, Case{10, 0.5f}, Case{55, 1}, Case{100, 1.5f}, Case{200, 1.5f}}) {
    EXPECT_NEAR(UploadPanelMap::CoastDuration(test.moved, 0.5f, 1.5f), test.seconds, 1e-5) << test.moved;
  }
  const GeoPoint now{127.001, 37.502};
  const GeoPoint before{127.000, 37.500};
  EXPECT_EQ(UploadPanelMap::CoastTarget(now, before, 0), now);  // nowhere without movement
  const GeoPoint flung = UploadPanelMap::CoastTarget(now, before, 50);
  EXPECT_NEAR(flung.lng, 127.001 + 0.001 * 20, 1e-9);
  EXPECT_NEAR(flung.lat, 37.502 + 0.002 * 20, 1e-9);
}

// The panel as a template holds it, over the town map.
class UploadMap : public AppTest {
 protected:
  Ref<SceneObject> Open() {
    const Ref<SceneObject> panel = SceneObject::Instantiate("Prefabs/UIMakeVideo/UploadPanelMap");
    app->Step();
    map = panel->GetComponentInChildren<MapView>();
    EXPECT_TRUE(map);
    return panel;
  }
  bool CentredOn(GeoPoint place, double within = 1e-5) const { return CentredOn(map, place, within); }
  static bool CentredOn(const Ref<MapView>& map, GeoPoint place, double within = 1e-5) {
    return std::abs(map->Center().lng - place.lng) < within && std::abs(map->Center().lat - place.lat) < within;
  }
  // Placed on the phone's position and flown there again, at the usual zoom.
  void WaitUntilPlaced() {
    app->WaitUntil([&] { return CentredOn(kPhone) && map->Zoom() == UploadPanelMap::kDefaultZoom; }, 5);
  }

  static constexpr GeoPoint kPhone{127.0276, 37.4979};
  Ref<MapView> map;
};

// The map waits for the phone's position, flies there, keeps the marker on its centre while a finger moves it, and
// flies back by its button.
TEST_F(UploadMap, OpensOnThePhoneKeepsItsMarkerOnTheCentreAndFliesBack) {
  phone.location->MoveTo(kPhone);
  Open();
  WaitUntilPlaced();
  const auto marker = SceneObject::FindAnywhere<UploadPanelMap>()->Object()->Find("ownMarker");
  ASSERT_TRUE(marker && marker->ActiveInHierarchy());

  const Vector2 screen = Screen::Size();
  app->Drag(Vector2{screen.x * 0.3f, screen.y * 0.7f}, Vector2{screen.x * 0.6f, screen.y * 0.55f}, 12);
  app->Wait(2);  // the coast
  EXPECT_FALSE(CentredOn(kPhone, 1e-4)) << "the drag moved the map";
  const auto centre = map->PlaceToScreen(map->Center());
  ASSERT_TRUE(centre);
  EXPECT_NEAR(marker->Position().x, centre->x, 1);
  EXPECT_NEAR(marker->Position().y, centre->y, 1);

  app->Tap("btn_myLocation");
  app->WaitUntil([&] { return CentredOn(kPhone); }, 2);
}

// Each panel drives the map of its own template, not the first map that the scene holds.
TEST_F(UploadMap, EachPanelDrivesTheMapOfItsOwnTemplate) {
  phone.location->MoveTo(kPhone);
  const Ref<MapView> first = Open()->GetComponentInChildren<MapView>();
  const Ref<MapView> second = Open()->GetComponentInChildren<MapView>();
  ASSERT_NE(first, second);
  app->WaitUntil([&] { return CentredOn(first, kPhone) && CentredOn(second, kPhone); }, 5);
}

// The coast goes as far as the frame that the finger lifts in moved: a finger that stopped first leaves the map where
// it stopped, one that lifts in motion sends it on. Without the flight, the map zooms at the marker's place.
TEST_F(UploadMap, ADragCoastsByTheFrameTheFingerLiftsIn) {
  phone.location->MoveTo(kPhone);
  const auto panel = Open()->GetComponentInChildren<UploadPanelMap>();
  WaitUntilPlaced();
  const Vector2 screen = Screen::Size();
  const Vector2 from{screen.x * 0.3f, screen.y * 0.7f};
  const Vector2 to{screen.x * 0.6f, screen.y * 0.55f};
  app->Drag(from, to, 12);
  const GeoPoint stopped = map->Center();
  app->Wait(1);
  EXPECT_TRUE(CentredOn(stopped, 1e-9)) << "a finger that stopped before lifting sent the map on";

  for (int frame = 0; frame <= 6; ++frame) {
    Input::PostPointer(Input::Button::Primary, Lerp(to, from, frame / 12.0f), true);
    app->Step();
  }
  Input::PostPointer(Input::Button::Primary, Lerp(to, from, 7 / 12.0f), false);
  app->Step();
  const GeoPoint lifted = map->Center();
  app->Wait(2);
  EXPECT_FALSE(CentredOn(lifted, 1e-5)) << "a finger that lifted in motion left the map where it was";

  const GeoPoint centre = map->Center();
  panel->MoveToMyLocation(false, 12, 0);
  EXPECT_TRUE(CentredOn(centre, 1e-9));
  EXPECT_EQ(map->Zoom(), 12);
}

TEST_F(UploadMap, WithTheLocationSwitchedOffItSaysSoAndOpensAtTheDefaultPlace) {
  phone.location->switchedOn = false;
  Open();
  app->WaitForText(UploadPanelMap::kGpsOff, 5);
  app->WaitUntil([&] { return CentredOn(GeoPoint(UploadPanelMap::kDefaultPlace), 1e-5); }, 3);
}

// A panel that closes before its search for the phone ends takes the shared indicator down with it: the search's
// answer, which would have hidden it, never comes.
TEST_F(UploadMap, APanelClosedWhileItLooksForThePhoneTakesItsIndicatorAlong) {
  phone.location->switchedOn = false;
  const Ref<SceneObject> panel = Open();
  app->WaitForText("Check LocationService !", 2);
  panel->Destroy();
  app->WaitUntil([&] { return !app->SeesText("Check LocationService !"); }, 5);
  EXPECT_FALSE(app->SeesText(UploadPanelMap::kGpsOff));
}

}  // namespace
}  // namespace Trovi
