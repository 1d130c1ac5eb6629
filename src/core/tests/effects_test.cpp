#include <cmath>
#include <tuple>

#include "core/effects/animation_gif.h"
#include "core/effects/input_relays.h"
#include "core/effects/nine_slice_frame.h"
#include "core/effects/rotators.h"
#include "core/effects/rubber_effect.h"
#include "core/effects/scroll_rect_extand.h"
#include "core/effects/text_gradient.h"
#include "core/tests/frame_test.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using Kind = UIEventReciever::EVENT_TYPE;
using Rubber = RubberEffect_quarno;

using EffectsTest = FrameTest;

float Turn(const Ref<SceneObject>& object) { return object->LocalRotation().EulerAngles().z; }

// How many steps a spring pulled one unit from its goal takes to come to rest there.
int StepsToRest(float mass, float stiffness, float damping) {
  Rubber::VertexRubber spring({1, 0, 0}, mass, stiffness, damping);
  int steps = 0;
  while (!spring.sleeping && steps < 1000) {
    spring.Update({});
    ++steps;
  }
  EXPECT_EQ(spring.pos, Vector3());
  return steps;
}

TEST_F(EffectsTest, AFrameStretchesItsMiddlesAndGivesAnOddUnitToTheRight) {
  const auto frame = driver.Show(R"(Item {
      property string script: "UIScale9Grid"
      width: 400; height: 300
      Item { objectName: "top1"; width: 20; height: 30 }    Item { objectName: "top2"; width: 10; height: 30 }
      Item { objectName: "top3"; width: 49; height: 30 }    Item { objectName: "top4"; width: 10; height: 30 }
      Item { objectName: "top5"; width: 30; height: 30 }
      Item { objectName: "center1"; width: 20; height: 10 } Item { objectName: "center2"; width: 10; height: 10 }
      Item { objectName: "center3"; width: 30; height: 10 }
      Item { objectName: "bottom1"; width: 20; height: 40 } Item { objectName: "bottom2"; width: 10; height: 40 }
      Item { objectName: "bottom3"; width: 30; height: 40 }
    })");
  const auto grid = frame->GetComponent<UIScale9Grid>();
  frame->Set("width", 200);
  grid->setWinSize(200, 300);  // 200 - 20 - 49 - 30 leaves 101
  const auto at = [&](const char* name) {
    const auto slice = frame->Child(name);
    return Format("{0},{1} {2}x{3}", slice->Get("x").AsFloat(), slice->Get("y").AsFloat(),
                  slice->Get("width").AsFloat(), slice->Get("height").AsFloat());
  };
  EXPECT_EQ(at("top2"), "20,0 50x30");
  EXPECT_EQ(at("top3"), "70,0 49x30");
  EXPECT_EQ(at("top4"), "119,0 51x30");
  EXPECT_EQ(at("top5"), "170,0 30x30");
  EXPECT_EQ(at("center2"), "20,30 150x230");
  EXPECT_EQ(at("center3"), "170,30 30x230");
  EXPECT_EQ(at("bottom2"), "20,260 150x40");
  EXPECT_EQ(at("bottom3"), "170,260 30x40");

  frame->Child("top2")->Set("width", 1);
  grid->updateSize();  // the window has kept its size
  EXPECT_EQ(at("top2"), "20,0 1x30");
  frame->Set("width", 250.6);
  grid->updateSize();
  EXPECT_EQ(grid->size, Vector2(250, 300));
  EXPECT_EQ(at("top4"), "144,0 76x30");
}

TEST_F(EffectsTest, AGradientColoursEachCharacterByWhereItStands) {
  const auto text = driver.Show(
      "GradientLabel { script: 'UITextGradient'; property string gradientType: 'Vertical'; text: 'ab\\ncd'; ink: "
      "'#FF0000' "
      "}");
  driver.Step();
  // Multiplied into red down every line, in 32 bands: from nearly black at the bottom to nearly red at the top.
  EXPECT_EQ(text->Require<Text>()->Value(), "ab\ncd");
  const Json bands = text->Get("gradientBands");
  ASSERT_EQ(bands.Size(), 32u);
  EXPECT_EQ(bands.Items().front().AsString(), "#FFFB0000");
  EXPECT_EQ(bands.Items().back().AsString(), "#FF040000");
  const auto gradient = text->GetComponent<UITextGradient>();
  gradient->SetGradientType(UITextGradient::Type::Horizontal);
  gradient->SetBlendMode(UITextGradient::Blend::Override);
  gradient->SetEffectGradient(ColorGradient({{0, Color::Rgb(0x0000FF)}, {1, Color::Rgb(0x00FF00)}}));
  gradient->SetOffset(0.25f);
  gradient->SetText("abcd");
  EXPECT_EQ(text->Get("gradientBands").Size(), 0u) << "across, the characters take the colours";
  EXPECT_EQ(text->Require<Text>()->Value(),
            "<color=#0000FF>a</color><color=#0020DF>b</color><color=#00609F>c</color><color=#009F60>d</color>");
  // A see-through key keeps its alpha.
  gradient->SetEffectGradient(ColorGradient({{0, Color::Rgb(0x0000FF, 0.5f)}, {1, Color::Rgb(0x0000FF, 0.5f)}}));
  gradient->SetText("a");
  EXPECT_EQ(text->Require<Text>()->Value(), "<color=#0000FF80>a</color>");
}

TEST_F(EffectsTest, RotatorsTurnByTheirOwnClocks) {
  const auto canvas = driver.Show(R"(Canvas {
      Icon { objectName: "Steps"; script: "UIProgressAutoRotate"; name: "autorenew" }
      Item { property string script: "UIRotate"; property string progressTransform: "Fast"; Icon { objectName: "Fast"; name: "sync" } }
      Item { objectName: "Aimless"; property string script: "UIRotate" }
      Icon { objectName: "Slow"; script: "AudoSelfRotate"; property real f_rotateAng: 90; name: "star" }
    })");
  const auto steps = canvas->Child("Steps");
  const float start = Turn(steps);
  driver.Wait(0.85);  // each wait ends on a frame: 12 of them
  EXPECT_NEAR(std::fmod(start - Turn(steps) + 360, 360), 90, 0.01);
  Time::SetScale(0);
  const float fast = Turn(canvas->Child("Fast"));
  const float slow = Turn(canvas->Child("Slow"));
  driver.Wait(0.1);
  EXPECT_NEAR(std::fmod(fast - Turn(canvas->Child("Fast")) + 360, 360), 60, 1);  // 600 a second, in real time
  EXPECT_FLOAT_EQ(Turn(canvas->Child("Slow")), slow);
  EXPECT_FLOAT_EQ(Turn(canvas->Child("Aimless")), 0);  // with nothing to turn it turns nothing, itself included
  Time::SetScale(1);
}

TEST_F(EffectsTest, AFrameLoopHoldsTheSecondToLastFrameLonger) {
  const auto three =
      driver
          .Show(
              "Picture { script: 'AnimationGif'; property var a_aniSpriate: ['art/pibbo/idle', 'art/pibbo/wave', "
              "'art/pibbo/happy'] }")
          ->GetComponent<AnimationGif>();
  std::vector<size_t> shown;
  for (int tenth = 0; tenth < 38; ++tenth) {
    driver.Wait(0.1);
    if (shown.empty() || shown.back() != three->ShownFrame()) shown.push_back(three->ShownFrame());
    if (tenth == 28) {
      EXPECT_EQ(three->ShownFrame(), 1u);  // from 0.5 s to 3 s
    }
  }
  EXPECT_THAT(shown, ElementsAre(0, 1, 2, 0));
}

class RelayTest : public FrameTest {
 protected:
  RelayTest() {
    pad = driver
              .Show(
                  "Canvas { Panel { objectName: 'Pad'; script: 'UIEventReciever'; blocksPointer: true; "
                  "anchors.fill: parent } }")
              ->Child<UIEventReciever>("Pad");
    for (const Kind kind : {Kind::CLICK, Kind::DOUBLE_CLICK}) {
      pad->Slot(kind) = {this, [this](Kind heardKind, const PointerEvent&, const std::string&) {
                           heard.push_back(EnumName(heardKind));
                         }};
    }
  }

  // Clicks at those times, in seconds from the first.
  void ClickAt(std::initializer_list<double> times) {
    const double start = Time::Now();
    for (const double t : times) {
      driver.Wait(start + t - Time::Now());
      driver.TapAt({225, 450});
    }
  }

  Ref<UIEventReciever> pad;
};

TEST_F(RelayTest, ASecondClickWithinHalfASecondIsADoubleClick) {
  ClickAt({0, 0.3, 0.5});
  EXPECT_THAT(heard, ElementsAre("CLICK", "CLICK", "DOUBLE_CLICK", "CLICK"));
}

// A late second click only clears the count: the third starts afresh, or clears it too.
TEST_F(RelayTest, ALateSecondClickIsNoDoubleClick) {
  ClickAt({0, 0.7, 0.9, 2.5, 3.7, 3.9});
  EXPECT_THAT(heard, ElementsAre("CLICK", "CLICK", "CLICK", "CLICK", "CLICK", "CLICK"));
}

TEST(CustomEventSystemManager, GrowsTheDragThresholdOnlyForADenseScreen) {
  EXPECT_EQ(ScaledDragThreshold(10, 480), 30);
  EXPECT_EQ(ScaledDragThreshold(10, 120), 10);
  EXPECT_EQ(ScaledDragThreshold(10, 200), 12);  // 12.5, cut towards zero
  EXPECT_EQ(ScaledDragThreshold(8, 160), 8);
}

TEST_F(EffectsTest, ADragThatEndsOverARelayIsADrop) {
  const auto screen = driver.Show(R"(Canvas {
      Panel { objectName: 'Source'; script: 'UIEventReciever'; blocksPointer: true; width: 720; height: 400 }
      Panel { objectName: 'Target'; script: 'UIEventReciever'; blocksPointer: true; y: 800; width: 720; height: 400 }
    })");
  const auto source = screen->Child<UIEventReciever>("Source");
  const auto target = screen->Child<UIEventReciever>("Target");
  std::vector<std::string> heard;
  const auto note = [&heard](Kind kind, const PointerEvent&, const std::string& extra) {
    heard.push_back(std::string(EnumName(kind)) + extra);
  };
  source->Slot(Kind::BEGIN_DRAG) = {this, note};
  source->Slot(Kind::END_DRAG) = {this, note};
  target->Slot(Kind::DROP) = {this, note};
  target->ExtraData = "@target";
  driver.Drag("Source", {0, -500});  // down, onto the target
  EXPECT_THAT(heard, ElementsAre("BEGIN_DRAG", "DROP@target", "END_DRAG"));
}

TEST_F(EffectsTest, TwoFingersFarApartTappedTwiceOpenTheDebugPanel) {
  const auto detector = driver.Show("Canvas { script: 'DoubleTouchDetect' }")->GetComponent<DoubleTouchDetect>();
  detector->onDoubleClickTouch = Note("debug");
  const auto hold = [&](Input::Button button, Vector2 at, bool held) {
    Input::PostPointer(button, at, held);
    driver.Step();
  };
  const auto lift = [&](Vector2 at) {
    hold(Input::Button::Primary, at, true);
    hold(Input::Button::Primary, at, false);
  };
  lift({225, 850});  // one finger alone
  lift({225, 850});
  hold(Input::Button::Secondary, {225, 60}, true);
  lift({225, 250});  // too near
  lift({225, 250});
  EXPECT_TRUE(heard.empty());
  lift({225, 850});
  lift({225, 850});
  EXPECT_THAT(heard, ElementsAre("debug"));
}

TEST_F(EffectsTest, ABallFallingThroughAHoopIsToldOnceAndItsLandingAsACollision) {
  const auto scene = driver.Show(R"(import kit3d
    Group3D {
      Group3D { objectName: "Hoop"; script: "BoxCollider TouchDelegatorTrovi"; colliderTrigger: true
                colliderSize: Qt.vector3d(1, 0.1, 1) }
      Group3D { objectName: "Floor"; script: "BoxCollider TouchDelegatorTrovi"; y: -2; colliderSize: Qt.vector3d(4, 0.2, 4) }
      Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; colliderRadius: 0.2; y: 2 }
    })");
  std::vector<std::string> heard;
  scene->Child<TouchDelegatorTrovi>("Hoop")->onTrigger.Add(
      this, [&](Ref<Collider> other) { heard.push_back("goal " + other->Object()->Name()); });
  scene->Child<TouchDelegatorTrovi>("Floor")->onTrigger.Add(this, [&](Ref<Collider>) { heard.push_back("floor?"); });
  scene->Child<TouchDelegatorTrovi>("Floor")->onCollision.Add(this, [&](const Collision& collision) {
    heard.push_back(Format("landed {0} {1:N1}", collision.collider->Object()->Name(), collision.point.y));
  });
  driver.WaitUntil([&] { return heard.size() >= 2; }, 5);
  driver.Wait(1);  // a ball at rest on the floor is one touch
  EXPECT_THAT(heard, ElementsAre("goal Ball", "landed Ball -1.9"));
}

TEST_F(EffectsTest, ObjectsHideAndGoOnTheirTimers) {
  const auto canvas = driver.Show(R"(import kit3d
    Group {
      Particles { objectName: "Burst"; script: "ParticleSystem SelfInactive"; duration: 1 }
      Item { objectName: "Soon"; property string script: "SelfDestroyTrovi"; property real delay: 0.5 }
      Item { objectName: "Later"; property string script: "AutoDestroy_Quarno" }
      Item { objectName: "HiddenLater"; property string script: "AutoDestroy_Quarno" }
    })");
  const auto burst = canvas->Child("Burst");
  Time::SetScale(0);  // real time still counts
  driver.Wait(0.9);
  canvas->Child("HiddenLater")->SetActive(false);  // the engine destroys it all the same
  EXPECT_TRUE(burst->ActiveSelf());
  driver.Wait(0.1);
  EXPECT_FALSE(burst->ActiveSelf());
  Time::SetScale(1);
  driver.Wait(0.55);
  EXPECT_FALSE(canvas->Find("Soon"));
  EXPECT_TRUE(canvas->Find("Later"));
  driver.Wait(2.5);
  EXPECT_FALSE(canvas->Find("Later"));
  EXPECT_FALSE(canvas->Find("HiddenLater"));
}

TEST_F(EffectsTest, ARelayOrTimerWithoutItsPartDoesNotBreakTheScreen) {
  const auto canvas = driver.Show(R"(Group {
      Item { objectName: "Relay"; property string script: "TouchDelegatorTrovi" }
      Item { objectName: "Bare"; property string script: "SelfInactive" }
    })");
  driver.WaitUntil([&] { return !canvas->Child("Bare")->ActiveSelf(); }, 2);
  EXPECT_TRUE(canvas->Child("Relay")->ActiveSelf());
}

TEST_F(EffectsTest, ARowHandsItsDragsToTheListAroundIt) {
  const auto page = driver.Show(R"(Canvas {
      Scroll {
        objectName: "Outer"; anchors.fill: parent
        ScrollRow {
          objectName: "Row"; property string script: "UIScrollRectExtand"
          Layout.fillWidth: true; Layout.preferredHeight: 300
          Repeater { model: 10; Rectangle { width: 300; height: 300 } }
        }
        Repeater { model: 10; Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 300 } }
      }
    })");
  const auto outer = page->Child<ScrollView>("Outer");
  const auto row = page->Child<ScrollView>("Row");
  page->Child<UIScrollRectExtand>("Row")->ParentScroll = outer;
  driver.Drag({400, 800}, {200, 900}, 10);  // left and up, over the row
  driver.Wait(1);
  EXPECT_GT(row->ScrollPosition(), 100);
  EXPECT_GT(outer->ScrollPosition(), 50);
}

TEST(RubberSpring, SettlesOntoItsGoalInAsManyStepsAsItsMaterialSays) {
  EXPECT_EQ(StepsToRest(1, 0.2f, 0.7f), 24);
  EXPECT_EQ(StepsToRest(0.9f, 0.3f, 0.25f), 56);  // soft latex
  EXPECT_EQ(StepsToRest(1, 0.95f, 0.95f), 184);   // jelly
}

// Each material sets all four settings; a custom or unknown one keeps them, and every one is then held in bounds.
TEST_F(EffectsTest, EachPresetSetsItsMaterialAndEveryOneIsHeldInBounds) {
  struct Case {
    Rubber::RubberType type;
    float mass, stiffness, damping, intensity;
  };
  const Case cases[] = {
      {Rubber::RubberType::RubberDuck, 2, 0.5f, 0.85f, 1}, {Rubber::RubberType::HardRubber, 8, 0.5f, 0.9f, 0.5f},
      {Rubber::RubberType::Jelly, 1, 0.95f, 0.95f, 1},     {Rubber::RubberType::SoftLatex, 0.9f, 0.3f, 0.25f, 1},
      {Rubber::RubberType::Custom, 0, 0, 0.4f, 1},         {static_cast<Rubber::RubberType>(7), 0, 0, 0.4f, 1}};
  const auto rubber = SceneObject::Create("Preset")->AddComponent<Rubber>();
  for (const auto& c : cases) {
    rubber->m_Presets = c.type;
    rubber->m_Mass = -1;
    rubber->m_Stiffness = -2;
    rubber->m_Damping = 0.4f;
    rubber->m_EffectIntensity = 3;
    rubber->checkPreset();
    EXPECT_EQ(std::make_tuple(rubber->m_Mass, rubber->m_Stiffness, rubber->m_Damping, rubber->m_EffectIntensity),
              std::make_tuple(c.mass, c.stiffness, c.damping, c.intensity))
        << "preset " << static_cast<int>(c.type);
  }
}

// A jelly facing the way the camera does.
class RubberJelly : public FrameTest {
 protected:
  // The whole scene turned by `turn` before the effect is set up.
  void MakeJelly(const std::string& parts, Quaternion turn = {}) {
    scene = driver.Show(R"(import kit3d
      Group3D {
        Camera3D { objectName: "Facing" }
        Group3D { objectName: "Jelly"; property string blockTouchTran: "Facing"
          )" + parts + R"(
        }
      })");
    SceneObject* root = scene.Get();
    while (root->Parent()) root = root->Parent().Get();
    root->SetLocalRotation(turn * root->LocalRotation());
    rubber = scene->Child("Jelly")->AddComponent<Rubber>();
  }

  Vector3 Part(int index) const { return scene->Child("Jelly")->ChildAt(index)->LocalPosition(); }

  Ref<SceneObject> scene;
  Ref<Rubber> rubber;
};

// Of two parts, one unit deep, at rest.
class RubberTest : public RubberJelly {
 protected:
  RubberTest() {
    MakeJelly(R"(Sphere { objectName: "Ahead"; z: -0.5 }  Sphere { objectName: "Behind"; z: 0.5 })");  // z is mirrored
    driver.Wait(1);
  }
};

TEST_F(RubberTest, APushWakesItAndTheFarFaceSpringsBackAlone) {
  EXPECT_TRUE(rubber->sleeping);
  rubber->AddTransfer({0.5f, 0, 0});
  driver.Step(5);
  EXPECT_FALSE(rubber->sleeping);
  EXPECT_EQ(Part(0), Vector3(0, 0, 0.5f));  // the face it looks towards keeps its shape
  EXPECT_GT(Part(1).x, 0.05);
  driver.Wait(3);
  EXPECT_TRUE(rubber->sleeping);
  EXPECT_EQ(Part(1), Vector3(0, 0, -0.5f));
}

TEST_F(RubberTest, ForcedSleepResetsTheShapeOnceAndHoldsIt) {
  rubber->AddTransfer({0.5f, 0, 0});
  driver.Step(3);
  rubber->SetForceSleep(true);
  EXPECT_EQ(Part(1), Vector3(0, 0, -0.5f));
  rubber->AddTransfer({0.5f, 0, 0});
  rubber->SetForceSleep(true);  // unchanged: no second reset
  scene->Child("Jelly")->SetLocalPosition({1, 0, 0});
  driver.Step(5);
  EXPECT_EQ(Part(1), Vector3(0, 0, -0.5f));
  rubber->SetForceSleep(false);
  driver.Step(2);
  EXPECT_NE(Part(1), Vector3(0, 0, -0.5f));  // the push left over swings it now
}

// A part that the scene takes away is left out of the shape; the one left goes on springing back.
TEST_F(RubberTest, APartTakenAwayIsLeftOutOfTheShape) {
  const auto behind = scene->Child("Jelly")->Child("Behind");
  scene->Child("Jelly")->Child("Ahead")->Destroy();
  driver.Step(1);
  rubber->AddTransfer({0.5f, 0, 0});
  driver.Step(5);
  EXPECT_GT(behind->LocalPosition().x, 0.05);
  driver.WaitUntil([&] { return rubber->sleeping; }, 3);
  EXPECT_EQ(behind->LocalPosition(), Vector3(0, 0, -0.5f));
}

// A reset to an offset leaves the effect asleep; once woken, the far face springs back from that offset.
TEST_F(RubberTest, AResetToAnOffsetWaitsForTheEffectToWake) {
  ASSERT_TRUE(rubber->sleeping);
  rubber->ResetToOriginVertexAddPos({0.5f, 0, 0});
  driver.Step(3);
  EXPECT_TRUE(rubber->sleeping);
  EXPECT_EQ(Part(1), Vector3(0, 0, -0.5f));
  rubber->WakeUp();
  driver.Step(3);
  EXPECT_GT(Part(1).x, 0.05);
  EXPECT_EQ(Part(0), Vector3(0, 0, 0.5f));
  driver.WaitUntil([&] { return rubber->sleeping; }, 3);
  EXPECT_EQ(Part(1), Vector3(0, 0, -0.5f));
}

// A turn leaves the middle part's spring where it was, so it settles at once while the others swing. A push then moves
// it as well, but a spring at rest is not stepped until the effect wakes again: its part keeps the still shape and the
// spring stays pushed, and only a waking lets it spring back.
TEST_F(RubberJelly, APushLeavesASettledSpringPushedButStillUntilTheEffectWakes) {
  MakeJelly(R"(Sphere { objectName: "Ahead"; z: -0.5 }  Sphere { objectName: "Middle" }
               Sphere { objectName: "Behind"; z: 0.5 })");
  driver.WaitUntil([&] { return rubber->sleeping; }, 0.5);
  scene->Child("Jelly")->SetLocalRotation(Quaternion::Euler({0, 30, 0}));
  driver.Step(2);
  ASSERT_FALSE(rubber->sleeping);
  rubber->AddTransfer({0.5f, 0, 0});
  driver.Step(3);
  EXPECT_GT(Distance(Part(2), {0, 0, -0.5f}), 0.05);  // the far face swings
  EXPECT_EQ(Part(1), Vector3());
  driver.WaitUntil([&] { return rubber->sleeping; }, 3);
  EXPECT_EQ(Part(1), Vector3());

  rubber->WakeUp();
  driver.Step(3);
  EXPECT_GT(Distance(Part(1), Vector3()), 0.05);  // only the pushed spring had anywhere to go
  EXPECT_LT(Distance(Part(2), {0, 0, -0.5f}), 1e-4);
}

// The pose kept from the last step starts at zero, which no object stands in, so the first step wakes the effect even
// at the world's origin; with nothing moving it settles again at once, its shape unchanged.
TEST_F(RubberJelly, ItWakesAtItsFirstStepAndSettlesUnbent) {
  MakeJelly(R"(Sphere { objectName: "Ahead"; z: -0.5 }  Sphere { objectName: "Behind"; z: 0.5 })");
  ASSERT_EQ(scene->Child("Jelly")->Position(), Vector3());
  ASSERT_EQ(rubber->OriginalMesh().size(), 2u);
  driver.WaitUntil([&] { return !rubber->sleeping; }, 0.2);
  driver.WaitUntil([&] { return rubber->sleeping; }, 0.2);
  EXPECT_EQ(rubber->_WorkingMesh(), rubber->OriginalMesh());
}

// How far a part follows its spring grows with its depth along world z, from none on the face that looks the way the
// facing object does to all of it on the far face, also when the whole scene is turned: the depth is the figure's
// along world z, here four units, and not its width, one unit, which turning it again would measure.
TEST_F(RubberJelly, ItBendsByTheDepthAlongWorldZOfATurnedFigure) {
  MakeJelly(R"(Sphere { objectName: "A"; x: 2 }  Sphere { objectName: "B"; x: -1 }  Sphere { objectName: "C"; x: -2 }
               Sphere { objectName: "D"; z: 0.5 }  Sphere { objectName: "E"; z: -0.5 })",
            Quaternion::Euler({0, 90, 0}));
  const auto facing = scene->Child("Facing");
  facing->SetRotation(Quaternion());
  const auto jelly = scene->Child("Jelly");
  std::vector<float> depths;
  for (const auto& part : jelly->Children()) depths.push_back(part->Position().z);
  const auto [nearest, farthest] = std::ranges::minmax(depths);
  ASSERT_NEAR(farthest - nearest, 4, 1e-4);

  driver.WaitUntil([&] { return rubber->sleeping; }, 0.5);
  rubber->AddTransfer({0.3f, 0.2f, 0.1f});
  driver.Step(3);
  ASSERT_FALSE(rubber->sleeping);
  const auto moved = [&](size_t part) { return Distance(rubber->_WorkingMesh()[part], rubber->OriginalMesh()[part]); };
  const auto share = [&](size_t part) {
    return std::clamp((farthest - depths[part]) / (farthest - nearest) * rubber->m_EffectIntensity, 0.f, 1.f);
  };
  const size_t far = static_cast<size_t>(std::ranges::min_element(depths) - depths.begin());
  ASSERT_GT(moved(far), 0.01f);
  for (size_t part = 0; part < depths.size(); ++part) {
    EXPECT_NEAR(moved(part) / moved(far), share(part), 1e-3) << "the part at world z " << depths[part];
  }
}

}  // namespace
}  // namespace Trovi
