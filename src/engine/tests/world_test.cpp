/*
 * Exercises cameras, colliders, sprites, particles, directors and animators through scenes written
 * as QML text. A test shows a scene on the fixture's driver, moves time on in frames or seconds,
 * and reads the components back. The expected values rest on frames of 1/60 second and a screen of
 * 400 by 800.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_system.h"
#include "engine/world/playable_director.h"
#include "support/driver.h"
#include "support/near.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WorldTest : public testing::Test {
 protected:
  Ref<SceneObject> Show(const std::string& qml) { return driver.Show("import kit3d\n" + qml); }

  Driver driver{{.screenSize = {400, 800}}};
};

TEST_F(WorldTest, CameraConvertsBetweenWorldAndScreen) {
  EXPECT_FALSE(Camera::Main());
  const auto object = Show("Camera3D { fieldOfView: 90; farClip: 100 }");
  const Ref<Camera> camera = Camera::Main();
  object->SetPosition({1, 2, 3});
  object->SetRotation(Quaternion::Euler({0, 90, 0}));  // looks along +x, with -z to its right

  // The point lies 10 ahead, 5 up and 2.5 to the right. At 90 degrees the half height at depth 10
  // is 10 units over 400 pixels, so 40 pixels a unit: x is 200 + 100, y is 400 + 200 counted
  // upwards, and z is the depth.
  EXPECT_THAT(camera->WorldToScreen({11, 7, 0.5}), IsNear(Vector3(300, 600, 10)));
  EXPECT_THAT(camera->ScreenToWorld({300, 600, 10}), IsNear(Vector3(11, 7, 0.5)));
  EXPECT_THAT(camera->ScreenRay({200, 800}).direction, IsNear(Vector3(0.7071, 0.7071, 0)));
  EXPECT_LT(camera->WorldToViewport({0, 2, 3}).z, 0);

  // At depth 10 the view reaches 5 units to each side, up to z = 8. This box starts at z = 8 and
  // goes back to depth 10.5, where the limit is 8.25, so a sliver of it shows.
  EXPECT_TRUE(camera->Sees({{11, 2, 8.5}, {1, 1, 1}}));
  EXPECT_TRUE(camera->Sees({{11, 2, 3}, {1, 90, 90}}));  // no corner is in view
  // One is beside the view, one behind the camera, and one beyond the far clip, which ends at x =
  // 101.
  for (const Vector3 outside : {Vector3(11, 2, 9), Vector3(-5, 2, 3), Vector3(200, 2, 3)}) {
    EXPECT_FALSE(camera->Sees({outside, {1, 1, 1}}));
  }

  const auto second = Show("Camera3D { objectName: 'Second' }");
  EXPECT_EQ(Camera::Main()->Object(), second);
  second->SetActive(false);
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(WorldTest, PickTakesTheNearestEnabledColliderOfTheLayer) {
  const auto scene = Show(R"(Group3D {
    Group3D { objectName: "Far"; script: "BoxCollider"; z: -10; colliderLayer: "Pins"
              colliderSize: Qt.vector3d(4, 1, 1); eulerRotation.y: 90 }
    Group3D { objectName: "Near"; script: "SphereCollider"; z: -5; scale: Qt.vector3d(2, 2, 2) }
  })");
  // An empty ray starts at the origin and runs along the engine's +z, which is -z in QML. The
  // sphere at 5 has radius 0.5, doubled by its scale, so it is met at 4.
  EXPECT_NEAR(Collider::Pick({})->distance, 4, 1e-4);
  // The layer leaves out the nearer sphere. After the quarter turn the box's 4 units lie along the
  // ray, from 8 to 12.
  EXPECT_THAT(Collider::Pick({}, "Pins")->point, IsNear(Vector3(0, 0, 8)));
  EXPECT_THAT(scene->Child<Collider>("Far")->WorldBounds().size, IsNear(Vector3(1, 1, 4)));
  // Three misses: a reach that stops short of 4, a ray 0.1 outside the sphere and wide of the box,
  // and a ray that starts beyond both.
  EXPECT_FALSE(Collider::Pick({}, "", 3.9f));
  EXPECT_FALSE(Collider::Pick({{1.1, 0, 0}}));
  EXPECT_FALSE(Collider::Pick({{0, 0, 20}}));
  scene->Child("Near")->SetActive(false);
  EXPECT_EQ(Collider::Pick({})->collider->Object()->Name(), "Far");
}

// A flat disc that faces the ray is still met at its face, not skipped as if the ray began inside it.
TEST_F(WorldTest, AColliderFlattenedAlongTheRayStillTakesIt) {
  Show(R"(Group3D {
    Group3D { objectName: "Disc"; script: "BoxCollider"; z: -6; scale: Qt.vector3d(0.2, 0.2, 0)
              colliderSize: Qt.vector3d(6, 6, 1) }
  })");
  const auto hit = Collider::Pick({});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6, 1e-3);
  // 6 units scaled by 0.2 leave 0.6 to each side of the centre, so 0.5 is within and 0.7 is not.
  EXPECT_TRUE(Collider::Pick({{0.5, 0.5, 0}}));
  EXPECT_FALSE(Collider::Pick({{0.7, 0, 0}}));
}

TEST_F(WorldTest, ASpritesColliderCoversItsPictureAndTurnsWithABillboard) {
  const auto scene = Show(R"(Group3D {
    Camera3D { objectName: "Eye" }
    Sprite3D { objectName: "Pin"; script: "BoxCollider"; source: "art/pins/token"; z: -5; eulerRotation.x: 90
               billboard: true; anchor: Qt.point(0.5, 0) }
  })");
  const auto sprite = scene->Child<SpriteRenderer>("Pin");
  EXPECT_THAT(sprite->Size(), IsNear(Vector2(1.28, 1.6)));
  // The anchor puts the origin at the middle of the lower edge, so the picture covers x from -0.64
  // to 0.64 and y from 0 to 1.6. Without the billboard the quarter turn about x would lay it flat,
  // out of this ray's way.
  EXPECT_TRUE(Collider::Pick({{0.6, 1.5, 0}}));
  EXPECT_FALSE(Collider::Pick({{0, -0.1, 0}}));

  const Sprite original = sprite->GetSprite();
  sprite->SetSprite(Texture::Create(50, 20));
  // 50 by 20 pixels at 100 pixels a unit; the collider shrinks with the picture, so the ray that
  // hit before now misses.
  EXPECT_THAT(sprite->Size(), IsNear(Vector2(0.5, 0.2)));
  EXPECT_FALSE(Collider::Pick({{0.6, 1.5, 0}}));
  sprite->SetSprite(original);
  EXPECT_THAT(sprite->Size(), IsNear(Vector2(1.28, 1.6)));
  sprite->Object()->Set("width", 2.56);
  EXPECT_THAT(sprite->Size(), IsNear(Vector2(2.56, 3.2)));
}

TEST_F(WorldTest, ParticlesLiveOnTheScaledClock) {
  const auto burst = Show("Particles { duration: 0.5; life: 0.5 }")->Require<ParticleSystem>();
  const auto fountain = Show("Particles { loop: true; life: 0.5 }")->Require<ParticleSystem>();
  Time::SetScale(0.5);
  // At half speed the burst's 0.5 of emission and 0.5 of last life take 2 real seconds, so it is
  // alive at 1.9 and gone at 2.1.
  driver.Wait(1.9);
  EXPECT_TRUE(burst->IsAlive());
  driver.Wait(0.2);
  EXPECT_FALSE(burst->IsAlive());

  fountain->Stop();
  // A stopped loop still lets its last particles live out their 0.5, which is one real second
  // here.
  driver.Wait(0.9);
  EXPECT_TRUE(fountain->IsAlive());
  driver.Wait(0.2);
  EXPECT_FALSE(fountain->IsAlive());
  burst->Play();
  EXPECT_TRUE(burst->IsAlive());
}

// A flat figure under a director of three tracks: one moves it, one switches a mark on, one only speaks.
TEST_F(WorldTest, ADirectorPlaysItsTracksOnceMutesOneAndHoldsItsEnd) {
  const auto stage = Show(R"(Item {
    Item { id: box; objectName: "Box" }
    Item { objectName: "Mark" }
    Director {
      objectName: "Timeline"; duration: 1
      Clip { name: "Move"; duration: 1
             Track { target: box; property: "x"; easing: Easing.Linear; keys: [[0, 0], [1, 100]] } }
      Clip { name: "Marks"; duration: 1; events: [{ time: 0.5, name: "show", text: "Mark" }] }
      Clip { name: "Audio Track"; duration: 1; events: [{ time: 0, name: "Sounds/Begin" }, { time: 1, name: "Sounds/End" }] }
    }
  })");
  const auto director = stage->Child<PlayableDirector>("Timeline");
  const auto mark = stage->Child("Mark");
  mark->SetActive(false);
  std::vector<std::string> heard;
  director->OnTrackEvent.Add(stage, [&](const std::string& track, const std::string& name, const std::string&) {
    heard.push_back(track + ":" + name);
  });
  EXPECT_THAT(director->TrackNames(), ElementsAre("Move", "Marks", "Audio Track"));
  EXPECT_NEAR(director->Duration(), 1, 1e-9);

  director->SetMuted("Marks", true);
  director->Play();
  // 0.6 seconds in, the box has covered 60 of its 100, and the mark's event at 0.5 has gone by
  // while muted.
  driver.Step(36);
  EXPECT_NEAR(stage->Child("Box")->Get("x").AsDouble(), 60, 1);
  EXPECT_FALSE(mark->ActiveSelf());
  director->SetMuted("Marks", false);
  // 76 frames run past the end at 1 second. Time and box hold their end values, and unmuting does
  // not bring back an event already passed.
  driver.Step(40);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_NEAR(director->CurrentTime(), 1, 1e-9);
  EXPECT_NEAR(stage->Child("Box")->Get("x").AsDouble(), 100, 1e-6);
  EXPECT_FALSE(mark->ActiveSelf());  // muted as it passed
  EXPECT_THAT(heard, ElementsAre("Audio Track:Sounds/Begin", "Audio Track:Sounds/End"));

  director->Play();  // from the start again, once it has ended
  driver.Step(40);
  EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(WorldTest, EveryPieceOfTheKitInstantiatesWithNothingDrawn) {
  const auto scene = SceneObject::Instantiate("gallery/world/Showcase");
  driver.Wait(1);
  driver.Shot("showcase");
  scene->Destroy();
  driver.Step(2);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(WorldTest, NodesOutliveTheViewThatDrewThem) {
  const auto scene = Show("Group3D { Camera3D { z: 3 } Sphere { objectName: 'Ball' } }");
  // The second round sets the scale after the first view has gone, so the node must take changes
  // with nothing drawing it and then appear in a new view.
  for (int round = 1; round <= 2; ++round) {
    const auto view = Show("Canvas { WorldView {} }");
    scene->Child("Ball")->SetLocalScale(0.5f * round);
    driver.Shot("ball");
    view->Destroy();
    driver.Step(2);
  }
}

class AnimatorTest : public WorldTest {
 protected:
  // Runs after the members below are built. They are initialised in order of declaration, so
  // animator and body can rely on figure.
  AnimatorTest() { animator->Rebind(); }

  // The transition to Hit_1 names no source state, so it starts from Idle and from Hit_1 itself.
  // Hit_1 plays EmptyHit, for which the figure has no clip until a test replaces it.
  const Ref<SceneObject> figure = Show(R"(Animator {
    controller: ({
      states: [{ name: "Idle" }, { name: "Dance", speed: 2 }, { name: "Hit_1", clip: "EmptyHit" }],
      transitions: [{ to: "Hit_1", trigger: "Hit" }, { from: "Hit_1", to: "Idle", exitTime: 1 },
                    { from: "Idle", to: "Dance", when: { Mood: 2, Music: true }, exitTime: 1 }]
    })
    Group3D { id: body; objectName: "Body" }
    Clip { name: "Idle"; duration: 1; loop: true
           events: [{ time: 0.5, name: "Blink" }, { time: 0, name: "Begin" }]
           Track { target: body; property: "y"; easing: Easing.Linear; keys: [[0, 0], [1, 2]] } }
    Clip { name: "Hit"; duration: 0.5
           Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.5, [3, 3, 3]]] } }
  })");
  const Ref<Animator> animator = figure->Require<Animator>();
  const Ref<SceneObject> body = figure->Child("Body");
};

TEST_F(AnimatorTest, LoopsItsKeyframesAndEventsOnTheScaledClock) {
  std::vector<std::string> heard;
  animator->OnClipEvent.Add(figure, [&](const std::string& name, const std::string&) { heard.push_back(name); });
  driver.Step(75);
  // 75 frames are 1.25 rounds: a quarter of the way from 0 to 2 is 0.5, and Begin is heard again
  // as the second round starts.
  EXPECT_NEAR(animator->NormalizedTime(), 1.25, 1e-6);
  EXPECT_NEAR(body->LocalPosition().y, 0.5, 1e-3);
  EXPECT_THAT(heard, ElementsAre("Begin", "Blink", "Begin"));

  Time::SetScale(0);
  driver.Step(10);
  EXPECT_NEAR(body->LocalPosition().y, 0.5, 1e-3);
}

TEST_F(AnimatorTest, ATriggerPlaysAReplacedClipToItsEndAndTheLastClipLetsGo) {
  EXPECT_EQ(animator->ClipFor("EmptyHit"), "EmptyHit");
  animator->ReplaceClip("EmptyHit", "Hit");
  driver.Step(30);
  animator->SetTrigger("Hit");
  EXPECT_EQ(animator->CurrentState(), "Idle");
  driver.Step(15);
  // 15 frames are half of the 0.5 second clip, so the scale is midway from 1 to 3. Idle's clip no
  // longer holds y, which falls back to 0.
  EXPECT_THAT(body->LocalScale(), IsNear(Vector3(2, 2, 2)));
  EXPECT_EQ(body->LocalPosition().y, 0);

  animator->SetTrigger("Hit");  // starts it again
  // Counted from the restart, 30 frames reach the clip's end exactly; the exit follows on the next
  // step.
  driver.Step(30);
  EXPECT_EQ(animator->CurrentState(), "Hit_1");
  EXPECT_GE(animator->NormalizedTime(), 1);
  driver.Step();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_THAT(body->LocalScale(), IsNear(Vector3::One()));
}

TEST_F(AnimatorTest, AnExitWaitsForItsConditionsAndForTheEndOfTheRound) {
  animator->SetInteger("Mood", 2);
  // The first round ends without Music. It is set at 1.5 rounds, but the exit waits for the end of
  // the second, so at 120 frames the state is still Idle.
  driver.Step(90);
  animator->SetBool("Music", true);
  driver.Step(30);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  driver.Step(15);
  EXPECT_EQ(animator->CurrentState(), "Dance");
  // Dance has no clip and counts as one second long: 0.25 seconds at speed 2 are half of it.
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-6);

  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

// A panel that is shown until it is told otherwise: its parameter starts at the controller's value, and goes back to
// it when the panel is put away.
TEST_F(WorldTest, AParameterReadsItsControllersValueUntilItIsSet) {
  const Ref<SceneObject> figure = Show(R"(Animator {
    controller: ({ parameters: { Shown: true },
                   states: [{ name: "Visible" }, { name: "Hide" }],
                   transitions: [{ from: "Visible", to: "Hide", when: { Shown: 0 } }] })
  })");
  const Ref<Animator> animator = figure->Require<Animator>();
  driver.Step(5);
  EXPECT_TRUE(animator->GetBool("Shown"));
  EXPECT_EQ(animator->GetInteger("Other"), 0);
  EXPECT_EQ(animator->CurrentState(), "Visible");

  animator->SetBool("Shown", false);
  // The condition's 0 is met by a bool set to false.
  driver.Step();
  EXPECT_EQ(animator->CurrentState(), "Hide");

  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_TRUE(animator->GetBool("Shown"));
  EXPECT_EQ(animator->CurrentState(), "Visible");
}

// A still screen draws only when a property changes, so ambient motion must change nothing between its steps.
TEST_F(WorldTest, AmbientMotionChangesThePoseOnlyAtItsSteps) {
  const Ref<SceneObject> figure = Show(R"(import engine
    Animator {
      property real sweep: Stage.ambientTime
      controller: ({ states: [{ name: "Breathe", ambient: true }, { name: "Wave" }],
                     transitions: [{ to: "Wave", trigger: "Wave" }] })
      Group3D { id: body; objectName: "Body" }
      Clip { name: "Breathe"; duration: 3; loop: true
             Track { target: body; property: "y"; easing: Easing.Linear; keys: [[0, 0], [3, 2]] } }
      Clip { name: "Wave"; duration: 1; loop: true
             Track { target: body; property: "x"; easing: Easing.Linear; keys: [[0, 0], [1, 2]] } }
    })");
  const Ref<Animator> animator = figure->Require<Animator>();
  const Ref<SceneObject> body = figure->Child("Body");
  // How many frames moved it, and how many of those did so between two ambient steps.
  const auto framesThatMoved = [&](int frames, auto axis) {
    std::pair<int, int> moved;
    for (int frame = 0; frame < frames; ++frame) {
      // Compared exactly, since a frame between steps must leave the position untouched, not
      // merely close.
      const float before = axis(body->LocalPosition());
      const double ambientBefore = Time::AmbientNow();
      driver.Step();
      if (axis(body->LocalPosition()) == before) continue;
      ++moved.first;
      if (Time::AmbientNow() == ambientBefore) ++moved.second;
    }
    return moved;
  };
  const int steps = static_cast<int>(std::round(1 / Time::kAmbientStep));

  driver.Step();
  const double timeBefore = animator->NormalizedTime();
  EXPECT_EQ(framesThatMoved(60, [](Vector3 at) { return at.y; }), std::pair(steps, 0));
  EXPECT_NEAR(animator->NormalizedTime() - timeBefore, 1.0 / 3, 1e-6);  // the state's own time runs at every frame
  EXPECT_EQ(figure->Get("sweep").AsDouble(), Time::AmbientNow());

  animator->SetTrigger("Wave");
  EXPECT_EQ(framesThatMoved(30, [](Vector3 at) { return at.x; }).first, 30);
}

}  // namespace
}  // namespace engine
