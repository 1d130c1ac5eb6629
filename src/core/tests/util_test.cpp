/*
 * Checks the helpers for distances and bearings, easing, arrays and scene objects. The first
 * groups are plain functions, held against published figures or values worked out by hand, with
 * tolerances as wide as the method's known error. The `SceneHelpers` tests need live objects, so
 * their fixture builds a small page that they tap and measure through the driver.
 */
#include "core/util/util.h"

#include <gmock/gmock.h>

#include "core/util/array_util.h"
#include "core/util/utils.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/device_profile.h"
#include "support/driver.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

TEST(Geodesy, AgreesWithPublishedFigures) {
  // Geoscience Australia's worked example, Flinders Peak to Buninyong: 54,972.271 m on 306°52′. A single pass falls
  // short in proportion to the east-west part of the way.
  const double published = 54'972.271;
  // Points are given as latitude then longitude, in degrees, and the answer is in metres. The
  // tolerance of 0.14 % allows about 77 m here.
  EXPECT_NEAR(Util::distance(-37.95103342, 144.42486789, -37.65282114, 143.92649554), published, published * 0.0014);
  // The bearing is cut to whole degrees: 306°52′ is nearly 307 but gives 306.
  EXPECT_EQ(Util::bearingP1toP2(-37.95103342, 144.42486789, -37.65282114, 143.92649554), 306);
  // The WGS-84 meridian from the equator to the pole.
  EXPECT_NEAR(Util::distance(0, 0, 90, 0), 10'001'965.729, 0.01);
  EXPECT_NEAR(Util::distance(37, 127, 37.001, 127), 110.978, 0.01);
  // The equator's true arc for 120 degrees is about 13,358 km, so the single pass is expected to
  // fall some 44 km short.
  EXPECT_NEAR(Util::distance(0, 0, 0, 120), 13'314'000, 1000);
  // Where the single pass meets the antipode, it must still give a way round the earth.
  EXPECT_GT(Util::distance(37, 127, -37, -53), 19'900'000);
  EXPECT_LT(Util::distance(37, 127, -37, -53), 20'000'000);
}

TEST(Geodesy, BearingsHoldWhereTheFormulaIsAtItsEdge) {
  // Two equal points have no direction; the answer has to be 0 and not an undefined number.
  EXPECT_EQ(Util::bearingP1toP2(37.5665, 126.978, 37.5665, 126.978), 0);
  // Due north must be exactly 0, since a rounding error just below it would wrap round to 359. Due
  // south may come out as 179, because the fraction is cut off.
  for (double latitude = 33; latitude < 39; latitude += 0.37) {
    EXPECT_EQ(Util::bearingP1toP2(latitude, 127, latitude + 1, 127), 0);
    EXPECT_NEAR(Util::bearingP1toP2(latitude + 1, 127, latitude, 127), 180, 1);
  }
  // The short way from 350 to 30 is 40 degrees through 0, so halfway is 350 + 20 = 370, which is
  // 10.
  EXPECT_FLOAT_EQ(Util::LerpDegrees(350, 30, 0.5f), 10);
  // Angles run from 0 to 360 in one direction, so a quarter turn to the left is 270 and not 90.
  EXPECT_FLOAT_EQ(Util::ContAngle(Vector3::Forward(), {-1, 0, 0}), 270);
}

TEST(Utils, EasesAndLinesRunOnBeyondTheirEnds) {
  // Of the two eases taken past the end here, `linear` stops at the end value, while `easeInQuad`
  // runs on: 2 + (4 - 2) x 1.5 x 1.5 = 6.5.
  EXPECT_EQ(Utils::linear(2, 4, 1.5f), 4);
  EXPECT_EQ(Utils::easeInQuad(2, 4, 1.5f), 6.5f);
  EXPECT_EQ(Utils::easeInOutExpo(0, 2048, 0), 1);
  // The arguments are two points and an x. The line through (0, 10) and (100, 20) has risen by 15
  // at 150, giving 25, and the clamped form stops at 20. Two points with the same x have no slope,
  // and the answer is then 0 instead of a division by zero.
  EXPECT_EQ(Utils::ReturenEquation(0, 10, 100, 20, 150), 25);
  EXPECT_EQ(Utils::ReturenEquation(0, 10, 0, 20, 50), 0);
  EXPECT_EQ(Utils::ReturenEquationClamp(0, 10, 100, 20, 150), 20);
}

// Values worked out by hand from the classic easing equations: bounce arcs of 7.5625 meeting 1 at 1/2.75, 2/2.75,
// 2.5/2.75 and 1; back with an overshoot of 1.70158 (1.525 times that in and out); exponentials without end cases.
TEST(Utils, EasesFollowTheClassicEquations) {
  struct Case {
    const char* name;
    float (*ease)(float, float, float);
    float value;
    float expected;
  };
  // For `easeInBack` at 0.5 the sum is 2.70158 x 0.125 - 1.70158 x 0.25 = -0.0876975, so a value
  // below the start is right. The exponentials miss their ends by 1/1024, or by 1/2048 in and out,
  // where each half covers half the way. Code that needs the exact end value has to set it itself.
  const Case cases[] = {
      {"out bounce at 0", Utils::easeOutBounce, 0, 0},
      {"out bounce, first touch", Utils::easeOutBounce, 1 / 2.75f, 1},
      {"out bounce, first dip", Utils::easeOutBounce, 1.5f / 2.75f, 0.75f},
      {"out bounce, second touch", Utils::easeOutBounce, 2 / 2.75f, 1},
      {"out bounce, second dip", Utils::easeOutBounce, 2.25f / 2.75f, 0.9375f},
      {"out bounce, third touch", Utils::easeOutBounce, 2.5f / 2.75f, 1},
      {"out bounce, third dip", Utils::easeOutBounce, 2.625f / 2.75f, 0.984375f},
      {"out bounce at 1", Utils::easeOutBounce, 1, 1},
      {"in bounce mirrors out", Utils::easeInBounce, 1 - 1.5f / 2.75f, 0.25f},
      {"out back at its peak", Utils::easeOutBack, 0.5801f, 1.1f},
      {"in back", Utils::easeInBack, 0.5f, -0.0876975f},
      {"in-out back", Utils::easeInOutBack, 0.25f, -0.0996818f},
      {"in expo at 0", Utils::easeInExpo, 0, 1 / 1024.f},
      {"out expo at 1", Utils::easeOutExpo, 1, 1 - 1 / 1024.f},
      {"in-out expo at 1", Utils::easeInOutExpo, 1, 1 - 1 / 2048.f},
      {"out sine", Utils::easeOutSine, 0.5f, 0.7071068f},
      {"in-out sine", Utils::easeInOutSine, 0.25f, 0.1464466f},
      {"out quad", Utils::easeOutQuad, 0.5f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.ease(0, 1, c.value), c.expected, 1e-5);
  }
  // The bounce may touch the end value but not pass it; the margin is for float rounding only.
  for (float v = 0; v <= 1; v += 0.01f) EXPECT_LE(Utils::easeOutBounce(0, 1, v), 1 + 1e-6f);
}

TEST(ArrayUtil, SlicesAndConverts) {
  const std::vector<int> five{1, 2, 3, 4, 5};
  // The second number is an end index, not a count: it is left out of the slice and cut to the
  // size of the array. A start beyond the size throws, while equal indexes give an empty slice.
  EXPECT_THAT(ArrayUtil::SliceAry(five, 2, 10), ElementsAre(3, 4, 5));
  EXPECT_THROW(ArrayUtil::SliceAry(five, 6, 10), std::out_of_range);
  EXPECT_THAT(ArrayUtil::SliceAry(five, 3, 3), ElementsAre());
  // A key whose value is null still counts as present. Anything but an object gives false without
  // throwing, and an array is not searched for objects that hold the key.
  EXPECT_TRUE(ArrayUtil::JsonDataContainsKey(Json::Parse(R"({"a": null})"), "a"));
  for (const char* notAnObject : {R"([{"a": 1}])", R"("a")", "null"}) {
    EXPECT_FALSE(ArrayUtil::JsonDataContainsKey(Json::Parse(notAnObject), "a")) << notAnObject;
  }
  EXPECT_EQ(ArrayUtil::PrintDataParam(ArrayUtil::GetWebRequestParam({"a", "1", "b", "2"})), "[a]: 1\n[b]: 2\n");
  EXPECT_EQ(ArrayUtil::ToString(five, "-"), "1-2-3-4-5");
  EXPECT_THAT(ArrayUtil::ToFloatArray(Bytes{0, 0, 0x80, 0x3F}), ElementsAre(1));
  std::vector<int> shuffled = five;
  Util::ShuffleArray(ArrayUtil::ShuffleAry(shuffled));
  // A shuffle may happen to give the old order back, so the test asks only that no element is lost
  // or doubled.
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(five));
}

class SceneHelpers : public testing::Test, public Tracked {
 protected:
  // Has to be declared before `page`, whose initialiser uses it: members are set up in the order
  // of their declaration.
  Driver driver;
  // Two objects are named "Ok", and the first is a plain item with no button, so a search that
  // stops at the first match finds the wrong one.
  Ref<SceneObject> page = driver.Show(R"(Canvas { ColumnLayout { width: 720
    Label { objectName: "Note"; text: "<b>" }
    TapArea { objectName: "First"; Item { objectName: "Ok" } }
    TapArea { objectName: "Second"; implicitHeight: 104; PrimaryButton { objectName: "Ok"; width: 300; text: "확인" } }
  } })");
};

TEST_F(SceneHelpers, ButtonsAreFoundPastANamesakeAndCanRest) {
  std::vector<std::string> clicks;
  // The result keeps the order of the names asked for, with an empty entry for a name that has no
  // button.
  const auto buttons =
      Util::AddButtonListener(page, {"Gone", "Ok"}, {this, [&](const std::string& name) { clicks.push_back(name); }});
  EXPECT_FALSE(buttons[0]);
  driver.Tap("확인");
  Utils::BtnDelayEnable(buttons[1], 0.5f);
  // Falls within the half second of rest and must not count: three taps, two clicks.
  driver.TapAt(buttons[1]->Object()->Position().XY());
  driver.Wait(0.6);
  driver.Tap("확인");
  EXPECT_THAT(clicks, ElementsAre("Ok", "Ok"));
}

TEST_F(SceneHelpers, OnlyAControlInsideAnItemTakesItsTouch) {
  EXPECT_FALSE(Utils::HasOtherInteractTouch(page->Child("Second"), page));
  EXPECT_FALSE(Utils::HasOtherInteractTouch(page->Child("First/Ok"), page));
  // Of the three objects asked about, only the `PrimaryButton` takes the touch; the tap area and
  // the plain item do not.
  EXPECT_TRUE(Utils::HasOtherInteractTouch(page->Child("Second/Ok"), page));
}

TEST_F(SceneHelpers, TheVideoLogsDeviceLineNamesEachFigureInItsOrder) {
  const auto profile = std::make_shared<platform::DeviceProfile>();
  Provide<platform::DeviceProfile>(profile);
  platform::DeviceProfile& device = *profile;
  device.deviceModel = "SM-S918N";
  device.graphicsMemoryMB = 2048;
  device.systemMemoryMB = 7680;
  device.npotSupport = "Restricted";
  device.supportsAudio = false;
  // The line is compared letter for letter, from its leading space to the capital in "False". The
  // device type is not set above, so it comes from the profile's defaults.
  EXPECT_EQ(Utils::GetSystemInfo(),
            " deviceModel:SM-S918N devideType:Handheld graphicMemorySize:2048 systemMemory:7680 npotSupport:Restricted"
            " supportsAudio:False");
}

TEST_F(SceneHelpers, MeasuringCountsWrappedLinesAndLeavesTheText) {
  const auto note = page->Child<Text>("Note");
  const float line = Util::GetTextSize(note, "가").y;
  const Vector2 size =
      Util::GetTextSize(note, "첫 줄\n가나다라마바사아자차카타파하 가나다라마바사아자차카타파하 가나다라");
  // The width is that of the text's box, not of the words. The height is three lines: one before
  // the break, and two for the rest, which wraps once.
  EXPECT_EQ(size.x, 720);
  EXPECT_NEAR(size.y, 3 * line, 3);
  // Measuring must leave the text as it was.
  EXPECT_EQ(note->Value(), "<b>");
}

}  // namespace
}  // namespace Trovi
