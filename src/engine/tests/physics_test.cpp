#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/world/collider.h"
#include "support/driver.h"
#include "support/near.h"

namespace engine {
namespace {

class PhysicsTest : public testing::Test {
 protected:
  Ref<SceneObject> Show(const std::string& qml) { return driver.Show("import kit3d\n" + qml); }
  // Fixed steps of 20 ms, as the engine's clock gives them.
  void Run(double seconds) { driver.Wait(seconds); }

  Driver driver{{.screenSize = {400, 800}}};
};

// A flat floor the size of a room, its top at y = 0.
constexpr const char* kFloor = R"(Group3D { objectName: "Floor"; script: "BoxCollider"; y: -1; tag: "ground"
                                            colliderSize: Qt.vector3d(100, 2, 100) })";

TEST_F(PhysicsTest, ABodyFallsByTheGravityAndComesToRestOnTheFloor) {
  const auto scene = Show(std::string("Group3D {") + kFloor + R"(
    Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; y: 20; colliderRadius: 1 }
  })");
  const auto ball = scene->Child("Ball");
  int touches = 0;
  ball->GetComponent<Collider>()->CollisionEntered.Add(
      Callback<void(const Collision&)>::Unowned([&](const Collision& touch) {
        EXPECT_EQ(touch.collider->Object()->Name(), "Floor");
        ++touches;
      }));
  Run(1);
  EXPECT_NEAR(ball->Position().y, 20 - 0.5 * 9.8, 0.6);  // about half g t² after a second
  Run(3);
  EXPECT_NEAR(ball->Position().y, 1, 0.05);
  EXPECT_EQ(touches, 1);
}

TEST_F(PhysicsTest, ATriggerTellsOfABodyThatEntersAndLeavesAndStopsNothing) {
  const auto scene = Show(R"(Group3D {
    Group3D { objectName: "Hoop"; script: "BoxCollider"; colliderTrigger: true; colliderSize: Qt.vector3d(4, 1, 4) }
    Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; y: 5; colliderRadius: 0.5 }
  })");
  std::vector<std::string> told;
  const auto hoop = scene->Child("Hoop")->GetComponent<Collider>();
  using Told = Callback<void(Ref<Collider>)>;
  hoop->TriggerEntered.Add(
      Told::Unowned([&](Ref<Collider> other) { told.push_back("in " + other->Object()->Name()); }));
  hoop->TriggerExited.Add(
      Told::Unowned([&](Ref<Collider> other) { told.push_back("out " + other->Object()->Name()); }));
  Run(2);
  EXPECT_THAT(told, testing::ElementsAre("in Ball", "out Ball"));
  EXPECT_LT(scene->Child("Ball")->Position().y, -5);
}

// The scale of the object scales its shape, also while it changes; gravity changes for every body.
TEST_F(PhysicsTest, ShapesFollowTheirObjectsScaleAndGravityChangesForEveryBody) {
  const auto scene = Show(R"(Group3D {
    Group3D { objectName: "Block"; script: "BoxCollider"; colliderSize: Qt.vector3d(2, 2, 2) }
    Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; y: 10; colliderRadius: 1 }
  })");
  scene->Child("Block")->SetLocalScale(3);  // its top at y = 3
  Physics::SetGravity({0, -220, 0});
  Run(1);
  EXPECT_NEAR(scene->Child("Ball")->Position().y, 4, 0.1);
  Physics::SetGravity({0, -9.8f, 0});
  EXPECT_THAT(Physics::Gravity(), IsNear(Vector3(0, -9.8, 0)));
}

// A rim of thin triangles: balls thrown hard at it are stopped or bounce back, never pass, when continuous.
TEST_F(PhysicsTest, AContinuousBallNeverPassesThroughAThinMesh) {
  const auto scene = Show(R"(Group3D {
    Group3D { objectName: "Wall"; script: "MeshCollider"; z: -10 }  // the templates' z points the other way
    Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; colliderRadius: 0.5; rigidbodyGravity: false }
  })");
  const auto wall = scene->Child("Wall")->GetComponent<MeshCollider>();
  wall->SetTriangles({{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, -50, 0}, {50, 50, 0}, {-50, 50, 0}});
  const auto ball = scene->Child("Ball");
  const auto body = ball->GetComponent<Rigidbody>();
  const auto passes = [&](bool continuous) {
    int through = 0;
    body->SetContinuous(continuous);
    for (int throwNumber = 0; throwNumber < 20; ++throwNumber) {
      ball->SetPosition({static_cast<float>(throwNumber % 5), 0, 0});
      body->SetVelocity({0, 0, 900.0f + 37 * throwNumber});
      Run(0.1);
      through += ball->Position().z > 10 ? 1 : 0;
    }
    return through;
  };
  EXPECT_GT(passes(false), 0) << "the test's balls are not fast enough to pass a thin wall";
  EXPECT_EQ(passes(true), 0);
}

// A kinematic body goes where its object is put and carries a resting body with it; a force sets a body moving.
TEST_F(PhysicsTest, AKinematicBodyFollowsItsObjectAndAForcePushes) {
  const auto scene = Show(std::string("Group3D {") + kFloor + R"(
    Group3D { objectName: "Lift"; script: "BoxCollider Rigidbody"; rigidbodyKinematic: true; y: 5
              colliderSize: Qt.vector3d(4, 1, 4) }
    Group3D { objectName: "Crate"; script: "BoxCollider Rigidbody"; y: 6.5; colliderSize: Qt.vector3d(1, 1, 1) }
    Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; x: 20; y: 1; colliderRadius: 1 }
  })");
  Run(0.5);
  const auto lift = scene->Child("Lift");
  for (int frame = 0; frame < 60; ++frame) {
    lift->SetPosition(lift->Position() + Vector3(0, 0.05f, 0));
    driver.Step();
  }
  EXPECT_NEAR(lift->Position().y, 8, 1e-3);
  EXPECT_NEAR(scene->Child("Crate")->Position().y, 9, 0.2);

  scene->Child("Ball")->GetComponent<Rigidbody>()->AddForce({0, 0, 50}, ForceMode::Impulse);
  Run(0.5);
  EXPECT_GT(scene->Child("Ball")->Position().z, 10);
}

// Shapes stand where their parents put them, and follow a parent that moves: a floor on a moved, scaled stand holds a
// ball dropped from under another moved object until the stand slides away.
TEST_F(PhysicsTest, ShapesUnderMovedParentsStandWhereTheParentsPutThem) {
  const auto scene = Show(R"(Group3D {
    Group3D { objectName: "Stand"; x: 3; y: 5
      Group3D { objectName: "Floor"; script: "BoxCollider"; y: -0.5; colliderSize: Qt.vector3d(2, 1, 2) } }
    Group3D { objectName: "Rig"; x: 3; y: 10
      Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; y: 10; colliderRadius: 1 } }
  })");
  scene->Child("Stand")->SetLocalScale(2);
  const auto ball = scene->Child("Ball");
  Run(3);
  EXPECT_NEAR(ball->Position().x, 3, 0.05);
  EXPECT_NEAR(ball->Position().y, 6, 0.05) << "on the floor's top, at y = 5";
  EXPECT_NEAR(ball->LocalPosition().y, -4, 0.05);

  scene->Child("Stand")->SetPosition({-20, 5, 0});
  Run(1);
  EXPECT_LT(ball->Position().y, 2);
}

// A shape whose object grows from nothing, as a basket that appears does, still stops and tells of bodies afterwards.
TEST_F(PhysicsTest, AShapeThatGrowsFromNothingStillTellsOfBodies) {
  const auto scene = Show(R"(Group3D {
    Group3D { objectName: "Hoop"; script: "BoxCollider"; colliderTrigger: true; colliderSize: Qt.vector3d(4, 1, 4) }
    Group3D { objectName: "Block"; script: "BoxCollider"; y: -10; colliderSize: Qt.vector3d(4, 2, 4) }
    Group3D { objectName: "Ball"; script: "SphereCollider Rigidbody"; y: 5; colliderRadius: 0.5; rigidbodyGravity: false }
  })");
  for (const char* name : {"Hoop", "Block"}) scene->Child(name)->SetLocalScale(0);
  driver.Step();
  for (const char* name : {"Hoop", "Block"}) scene->Child(name)->SetLocalScale(1);
  int entered = 0;
  scene->Child("Hoop")->GetComponent<Collider>()->TriggerEntered.Add(
      Callback<void(Ref<Collider>)>::Unowned([&](Ref<Collider>) { ++entered; }));
  scene->Child("Ball")->GetComponent<Rigidbody>()->SetUseGravity(true);
  Run(2);
  EXPECT_EQ(entered, 1);
  EXPECT_NEAR(scene->Child("Ball")->Position().y, -8.5, 0.1);
}

}  // namespace
}  // namespace engine
