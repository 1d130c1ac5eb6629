#include <algorithm>
#include <cmath>

#include "core/motion/animation_curve.h"
#include "core/motion/button_scale.h"
#include "core/motion/elastic_motion.h"
#include "core/motion/slide_motion.h"
#include "core/tests/frame_test.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

// Writes down what a motion says.
struct Listener : Component {
  void Heard() { ++heard; }
  int heard = 0;
};

class MotionTest : public FrameTest {
 protected:
  // A 200-unit tile in the middle of the canvas, carrying `script`.
  Ref<SceneObject> Tile(const std::string& script, const std::string& settings = {}) {
    const auto canvas = driver.Show(Format(
        "Canvas {{ Panel {{ objectName: 'Tile'; property string script: '{0}'; blocksPointer: true; x: 260; y: 620; "
        "width: 200; height: 200; {1} }} }}",
        script, settings));
    return canvas->Child("Tile");
  }

  // Counts the completion events of the motion on `tile`.
  template <class Motion>
  Ref<Listener> ListenFor(const Ref<SceneObject>& tile) {
    const auto listener = tile->AddComponent<Listener>();
    tile->GetComponent<Motion>()->AddEventListener(Motion::S_COMPLETE_SLIDEMOTION, listener, &Listener::Heard);
    return listener;
  }

  // The largest distance of the x scale from `around` while the driver steps that long.
  float Swing(const Ref<SceneObject>& object, double seconds, float around = 1) {
    float most = 0;
    for (double t = 0; t < seconds; t += Time::kFrame) {
      driver.Step();
      most = std::max(most, std::abs(object->LocalScale().x - around));
    }
    return most;
  }
};

TEST(AnimationCurve, RunsThroughItsKeysAndHoldsItsEnds) {
  const auto curve = AnimationCurve::FromJson(Json::Parse("[[0, 1], [0.5, 1.3], [1, 1]]"));
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.3f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
  EXPECT_GT(curve.Evaluate(0.25f), 1.1f);
  const auto sloped = AnimationCurve::FromJson(Json::Parse("[[0, 0, 0, 2], [1, 1, 0, 0]]"));
  EXPECT_NEAR(sloped.Evaluate(0.01f), 0.02, 1e-3);  // leaves along its slope
  EXPECT_THROW(AnimationCurve::FromJson(Json::Parse("[[0]]")), std::invalid_argument);
  EXPECT_THROW(AnimationCurve::FromJson(Json()), std::invalid_argument);
}

TEST_F(MotionTest, APressWobblesTwiceAndSettlesWhereItBegan) {
  const auto tile = Tile("QuarnoButtonScaleUGUI");
  driver.Step();
  driver.TapAt({225, 450});
  EXPECT_NEAR(Swing(tile, 0.2), 0.1, 0.01);
  driver.TapAt({225, 450});  // ignored while it runs
  driver.Wait(0.25);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(tile->LocalScale().y, 1);
}

TEST_F(MotionTest, TheBannersCoinHitWobblesByFortyPercent) {
  const auto tile = Tile("QuarnoButtonScale");
  driver.Step();
  tile->GetComponent<QuarnoButtonScale>()->OnHoverForce(true, 1, 0, 0.4f, 0.4f);
  EXPECT_NEAR(Swing(tile, 0.45), 0.4, 0.05);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);
}

// A coin that lands while the last one's wobble still runs starts it afresh: the old one had only a tenth of the
// scale left to swing.
TEST_F(MotionTest, ACoinHitDuringTheWobbleStartsItAgain) {
  const auto tile = Tile("QuarnoButtonScale");
  driver.Step();
  const auto scale = tile->GetComponent<QuarnoButtonScale>();
  scale->OnHoverForce(true, 1, 0, 0.4f, 0.4f);
  driver.Wait(0.3);
  scale->OnHoverForce(true, 1, 0, 0.4f, 0.4f);
  EXPECT_GT(Swing(tile, 0.2), 0.3);
}

TEST_F(MotionTest, AnEffectOfNoDurationTakesItsTargetAtOnce) {
  const auto tile = Tile("QuarnoButtonScale", "property real f_pressScale: 0.9");
  driver.Step();
  tile->GetComponent<QuarnoButtonScale>()->OnHoverForce(true, 1, 0, 0, -1);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 0.9f);
}

TEST_F(MotionTest, APlainPressShrinksAndStays) {
  const auto tile = Tile("QuarnoButtonScale", "property real f_pressScale: 0.9; property bool b_pressElastic: false");
  driver.Step();
  tile->GetComponent<QuarnoButtonScale>()->OnPress(true);
  driver.Wait(0.2);
  EXPECT_NEAR(tile->LocalScale().x, 0.95, 0.01);
  driver.Wait(0.3);
  tile->GetComponent<QuarnoButtonScale>()->OnPress(false);
  driver.Wait(0.2);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 0.9f);
}

TEST_F(MotionTest, WithoutThePressWobbleTheToolkitScaleShowsNothing) {
  const auto tile =
      Tile("QuarnoButtonScaleUGUI", "property bool b_pressElastic: false; property real f_pressScale: 0.5");
  driver.Step();
  driver.TapAt({225, 450});
  EXPECT_EQ(Swing(tile, 0.5), 0);
}

TEST_F(MotionTest, AScreenMaySuspendThePressScale) {
  const auto wobbling = Tile("QuarnoButtonScaleUGUI");
  driver.Step();
  wobbling->GetComponent<QuarnoButtonScaleUGUI>()->SetEnabledFlag(false);
  driver.TapAt({225, 450});
  EXPECT_EQ(Swing(wobbling, 0.5), 0);
  wobbling->GetComponent<QuarnoButtonScaleUGUI>()->SetEnabledFlag(true);
  driver.TapAt({225, 450});
  EXPECT_GT(Swing(wobbling, 0.2), 0.05);
}

TEST_F(MotionTest, AHoverWidensTheBoxCollider) {
  const auto node = driver.Show(
      "import kit3d\nGroup3D { script: 'BoxCollider QuarnoButtonScale'; colliderSize: Qt.vector3d(100, 40, 1); "
      "property real f_hoverScale: 1.2 }");
  driver.Step();
  node->GetComponent<QuarnoButtonScale>()->OnHover(true);
  const Vector3 size = *node->GetComponent<BoxCollider>()->Size;
  EXPECT_NEAR(size.x, 120.1, 1e-4);
  EXPECT_NEAR(size.y, 48.1, 1e-4);
  EXPECT_NEAR(size.z, 1.3, 1e-4);
}

// A sprite's box covers its picture until a hover gives it a size of its own: that one grows from the picture and
// stays where the picture is.
TEST_F(MotionTest, AHoverWidensASpritesBoxFromItsPicture) {
  const auto pin = driver.Show(
      "import kit3d\nSprite3D { script: 'BoxCollider QuarnoButtonScale'; source: 'art/pins/token'; "
      "anchor: Qt.point(0.5, 0); property real f_hoverScale: 1.2 }");
  driver.Step();
  const auto box = pin->GetComponent<BoxCollider>();
  const Vector3 covered = box->WorldBounds().size;
  pin->GetComponent<QuarnoButtonScale>()->OnHover(true);
  EXPECT_NEAR(box->Size->x, covered.x * 1.2 + 0.1, 1e-4);
  EXPECT_NEAR(box->Size->y, covered.y * 1.2 + 0.1, 1e-4);
  EXPECT_NEAR(box->WorldBounds().center.y, 0.8, 1e-4);  // the middle of a 1.6-unit picture standing on its anchor
}

constexpr const char* kBounce =
    "property var aniXCurve: [[0, 1], [0.5, 1.4], [1, 1.1]]; property var aniYCurve: [[0, 1], [0.5, 0.8], [1, 1.1]]";

TEST_F(MotionTest, ABounceRepeatsItsCycleAndKeepsTheLastValue) {
  const auto tile = Tile("QuarnoElasticScaleUGUI", kBounce);
  const auto bounce = tile->GetComponent<QuarnoElasticScaleUGUI>();
  for (const int repeats : {0, 1, 3}) {
    SCOPED_TRACE(repeats);
    bounce->PlayButtonAni(0.5f, 0.2f, 0, repeats, true, Note("done"));
    const double cycles = std::max(repeats, 1);
    driver.Wait(cycles * 0.5 + (cycles - 1) * 0.2 - 0.1);
    EXPECT_TRUE(heard.empty());
    driver.Wait(0.15);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_NEAR(tile->LocalScale().x, 1.1, 0.01);
    heard.clear();
  }
  bounce->PlayButtonAni(0.5f, 0, 0, -1, true, Note("done"));
  driver.Wait(5);
  EXPECT_TRUE(heard.empty());
  bounce->StopButtonAni();
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);
}

TEST_F(MotionTest, ATapBouncesOnPressAndTellsTheCell) {
  const auto tile = Tile("QuarnoElasticScaleUGUI", std::string(kBounce) + "; property real f_scaleRatio: 2");
  const auto bounce = tile->GetComponent<QuarnoElasticScaleUGUI>();
  bounce->OnClickItem.Add(Note("click"));
  driver.TapAt({225, 450});
  driver.Wait(0.4);
  EXPECT_GT(tile->LocalScale().x, 2.4);  // the 0.8 s bounce, at twice the curve
  EXPECT_THAT(heard, ElementsAre("click"));
  bounce->StopButtonAni();
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 2);
  bounce->b_touchEnabled = false;
  driver.TapAt({225, 450});
  EXPECT_THAT(heard, ElementsAre("click", "click"));  // heard, though it does not bounce
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 2);
  bounce->SetEnabled(false);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);
  bounce->b_touchEnabled = true;
  driver.TapAt({225, 450});
  EXPECT_THAT(heard, ElementsAre("click", "click", "click"));  // a disabled one still tells the cell
  driver.Wait(0.4);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);  // and does not bounce
}

// Which notice sets off the bounce follows the flags: a hover only with b_hoverElastic, a press or its release as
// b_pressElastic says, and nothing once touch is off.
TEST_F(MotionTest, AnElasticScaleBouncesOnTheNoticeItsFlagsName) {
  const auto tile = Tile("QuarnoElasticScale", kBounce);
  const auto scale = tile->GetComponent<QuarnoElasticScale>();
  const auto bouncesOn = [&](auto notice) {
    scale->StopButtonAni();
    notice();
    driver.Wait(1.5);  // half of the default 3 s cycle, where the curve stands at 1.4
    return tile->LocalScale().x > 1.2f;
  };
  EXPECT_FALSE(bouncesOn([&] { scale->OnHover(true); }));
  scale->b_hoverElastic = true;
  EXPECT_TRUE(bouncesOn([&] { scale->OnHover(true); }));
  EXPECT_FALSE(bouncesOn([&] { scale->OnHover(false); }));
  EXPECT_TRUE(bouncesOn([&] { scale->OnPress(true); }));
  EXPECT_FALSE(bouncesOn([&] { scale->OnPress(false); }));
  scale->b_pressElastic = false;
  EXPECT_TRUE(bouncesOn([&] { scale->OnPress(false); }));
  EXPECT_FALSE(bouncesOn([&] { scale->OnPress(true); }));
  scale->b_touchEnabled = false;
  EXPECT_FALSE(bouncesOn([&] { scale->OnPress(false); }));
}

// Set off the press, the bounce comes with the click; the other button never sets one off.
TEST_F(MotionTest, AToolkitBounceOffThePressComesWithTheClick) {
  const auto tile = Tile("QuarnoElasticScaleUGUI", std::string(kBounce) + "; property bool b_pressElastic: false");
  const auto bounce = tile->GetComponent<QuarnoElasticScaleUGUI>();
  bounce->OnClickItem.Add(Note("click"));
  driver.Drag({225, 450}, {225, 450}, 0, Input::Button::Secondary);
  driver.Wait(0.4);
  EXPECT_FLOAT_EQ(tile->LocalScale().x, 1);
  driver.TapAt({225, 450});
  driver.Wait(0.4);
  EXPECT_GT(tile->LocalScale().x, 1.2);  // half of the 0.8 s bounce
  EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(MotionTest, AnElasticMoveFollowsItsCurvesFromStartToTarget) {
  const auto tile =
      Tile("QuarnoElasticMove",
           "property var aniXCurve: [[0, 0], [1, 1]]; property var aniYCurve: [[0, 0], [0.5, 2], [1, 0]]");
  const auto move = tile->GetComponent<QuarnoElasticMove>();
  move->PlayAni({0, 0, 5}, {300, 100, 9}, nullptr, Note("done"), Note("start"), -1, 0.5f);
  driver.Wait(0.45);
  EXPECT_TRUE(heard.empty());
  driver.Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("start"));
  driver.Wait(1.5);  // half of the default 3 s
  EXPECT_NEAR(tile->LocalPosition().y, 200, 2);
  EXPECT_FLOAT_EQ(tile->LocalPosition().z, 5);
  driver.Wait(1.6);
  EXPECT_THAT(heard, ElementsAre("start", "done"));
  EXPECT_NEAR(tile->LocalPosition().x, 300, 0.1);
}

// Between cycles it waits the repeat delay and one frame more; the next cycle's first frame has already moved on.
TEST_F(MotionTest, AnElasticMovesNextCycleStartsAFrameAfterItsRepeatDelay) {
  const auto tile = Tile("QuarnoElasticMove",
                         "property var aniXCurve: [[0, 0], [1, 1]]; property var aniYCurve: [[0, 0], [1, 1]]; "
                         "property real f_repeatDelayTime: 0");
  driver.Step();
  const int64_t start = Time::FrameCount();
  std::vector<std::pair<int64_t, float>> frames;
  const auto update =
      Callback<void(float)>::Unowned([&](float t) { frames.emplace_back(Time::FrameCount() - start, t); });
  tile->GetComponent<QuarnoElasticMove>()->PlayAni({}, {100, 0, 0}, update, Note("done"), nullptr,
                                                   static_cast<float>(2.5 * Time::kFrame), 0, 2);
  driver.WaitUntil([&] { return !heard.empty(); });
  const std::vector<std::pair<int64_t, float>> expected{{0, 0.4f}, {1, 0.8f}, {2, 1.2f},
                                                        {4, 0.4f}, {5, 0.8f}, {6, 1.2f}};
  ASSERT_EQ(frames.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(frames[i].first, expected[i].first) << i;
    EXPECT_NEAR(frames[i].second, expected[i].second, 1e-4) << i;
  }
  EXPECT_NEAR(tile->LocalPosition().x, 100, 1e-3);  // the curve holds its last key past 1
}

// The repeat count is the component's field as it stands when a cycle ends.
TEST_F(MotionTest, AnElasticMoveReadsItsRepeatCountAsEachCycleEnds) {
  const auto tile = Tile("QuarnoElasticMove",
                         "property var aniXCurve: [[0, 0], [1, 1]]; property var aniYCurve: [[0, 0], [1, 1]]; "
                         "property real f_repeatDelayTime: 0");
  const auto move = tile->GetComponent<QuarnoElasticMove>();
  move->PlayAni({}, {100, 0, 0}, nullptr, Note("done"), nullptr, 0.5f, 0, 1);
  move->i_playRepeatCnt = 2;
  driver.Wait(0.7);
  EXPECT_TRUE(heard.empty());
  driver.WaitUntil([&] { return !heard.empty(); });
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(MotionTest, ASlideRingsOutForSixtyFourFramesAndRestsOnItsTarget) {
  const auto tile = Tile("SlideMotion");
  const auto slide = tile->GetComponent<SlideMotion>();
  const auto listener = ListenFor<SlideMotion>(tile);
  slide->SlideMove({0, 0, 0}, {0, 0, 0}, 0.5f);
  driver.Wait(0.5);  // the ease ends in its 31st frame, the ring-out's first
  float most = 0;
  int frames = 0;
  while (listener->heard == 0 && frames < 200) {
    driver.Step();
    ++frames;
    most = std::max(most, std::abs(tile->LocalPosition().x));
    EXPECT_EQ(tile->LocalPosition().y, 0);
  }
  EXPECT_EQ(frames, 63);
  EXPECT_NEAR(most, 136.3, 0.1);  // along the parent's x: 200 x 0.92^4 x sin(4 pi / 10)
  driver.Wait(0.5);
  EXPECT_EQ(listener->heard, 1);
  EXPECT_EQ(tile->LocalPosition(), Vector3());
}

TEST_F(MotionTest, ASlideOfNoDurationLandsAtOnceAndRingsOut) {
  const auto tile = Tile("SlideMotion");
  tile->GetComponent<SlideMotion>()->SlideMove({0, 0, 0}, {100, 0, 0}, 0);
  EXPECT_EQ(tile->LocalPosition(), Vector3(100, 0, 0));
  driver.Step();
  EXPECT_GT(tile->LocalPosition().x, 100);
}

TEST_F(MotionTest, ASlideOfTweenTimeMinusOneTakesTheDefaultSecond) {
  const auto tile = Tile("SlideMotion");
  tile->GetComponent<SlideMotion>()->SlideMove({0, 0, 0}, {100, 0, 0}, -1);
  driver.Wait(0.5);
  EXPECT_NEAR(tile->LocalPosition().x, -8.8, 0.5);  // backing away: 100 x 0.25 x (2.70158 x 0.5 - 1.70158)
}

TEST_F(MotionTest, ASlideStopsSilentlyWithItsObjectAndDoesNotStartOnAHiddenOne) {
  const auto tile = Tile("SlideMotion");
  const auto slide = tile->GetComponent<SlideMotion>();
  const auto listener = ListenFor<SlideMotion>(tile);
  slide->SlideMove({0, 0, 0}, {100, 0, 0}, 0.5f);
  driver.Wait(0.3);
  tile->SetActive(false);
  const Vector3 left = tile->LocalPosition();
  slide->SlideMove({0, 0, 0}, {100, 0, 0}, 0.5f);
  tile->SetActive(true);
  driver.Wait(2);
  EXPECT_EQ(tile->LocalPosition(), left);
  EXPECT_EQ(listener->heard, 0);
}

TEST_F(MotionTest, ASpringOvershootsAndStopsShortOfItsTarget) {
  const auto tile = Tile("ElasticSlideMotion");
  const auto spring = tile->GetComponent<ElasticSlideMotion>();
  const auto listener = ListenFor<ElasticSlideMotion>(tile);
  spring->SlideMove({0, 0, 0}, {100, 0, 0});
  float most = tile->LocalPosition().x;
  int steps = 1;
  while (listener->heard == 0) {
    driver.Step();
    ++steps;
    most = std::max(most, tile->LocalPosition().x);
  }
  EXPECT_NEAR(most, 142.3, 0.1);
  EXPECT_EQ(steps, 32);
  EXPECT_NEAR(tile->LocalPosition().x, 107.4, 0.1);
  driver.Wait(0.5);
  EXPECT_EQ(listener->heard, 1);
}

// Hiding cancels no fade, and showing again starts a second one beside the first: each ends and says so.
TEST_F(MotionTest, ABackgroundShownAgainMidFadeRunsBothFadesToTheirEnds) {
  const auto canvas = driver.Show(
      "Canvas { Picture { objectName: 'Back'; script: 'BGFadeTransition'; source: 'art/scenes/town'; width: 720; "
      "height: 480 } }");
  const auto back = canvas->Child("Back");
  const auto listener = back->AddComponent<Listener>();
  back->GetComponent<BGFadeTransition>()->cb_complete = {listener, &Listener::Heard};
  driver.Wait(1);
  back->SetActive(false);
  back->SetActive(true);
  driver.WaitUntil([&] { return listener->heard == 1; }, 1.5);
  driver.WaitUntil([&] { return listener->heard == 2; }, 1.5);
  EXPECT_NEAR(back->GetComponent<RawImage>()->GetColor().a, 0.4, 1e-2);
}

TEST_F(MotionTest, ABackgroundFadesInWhenShownAndOutPastZero) {
  const auto canvas = driver.Show(
      "Canvas { Picture { objectName: 'Back'; script: 'BGFadeTransition'; source: 'art/scenes/town'; width: 720; "
      "height: 480 } }");
  const auto image = canvas->Child<RawImage>("Back");
  driver.Wait(2.1);
  EXPECT_NEAR(image->GetColor().a, 0.4, 1e-3);
  canvas->Child<BGFadeTransition>("Back")->StartFadeOut();
  driver.Wait(1);  // half way the ease has passed 0, and a colour goes no lower
  EXPECT_LT(image->GetColor().a, 0.01);
  driver.Wait(1.1);
  EXPECT_NEAR(image->GetColor().a, 0, 1e-3);
}

}  // namespace
}  // namespace Trovi
