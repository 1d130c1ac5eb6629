/*
 * Checks rotations, poses, rays, colors, easing curves and the random generator against values
 * worked out by hand. Vectors and Euler angles are compared with a small tolerance, and the random
 * test seeds the generator to stay repeatable.
 */
#include "engine/base/geometry.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/base/easing.h"
#include "engine/base/random.h"

namespace engine {
namespace {

MATCHER_P3(IsNear, x, y, z, "") { return Distance(arg, Vector3(x, y, z)) < 1e-3f; }

TEST(Geometry, TurnsLeftHandedInZXYOrder) {
  EXPECT_THAT(Quaternion::Euler({0, 90, 0}) * Vector3::Forward(), IsNear(1, 0, 0));
  EXPECT_THAT(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), IsNear(0, -1, 0));
  // Z turns right to up, then X turns up to forward, then Y turns forward to right; another order
  // would end elsewhere.
  EXPECT_THAT(Quaternion::Euler({90, 90, 90}) * Vector3::Right(), IsNear(1, 0, 0));
  EXPECT_THAT(Quaternion::Euler({-30, 200, 45}).EulerAngles(), IsNear(330, 200, 45));
  // At a pitch of 90 yaw and roll turn about the same axis, so just their difference survives: 40
  // - 10 = 30, reported as yaw with no roll.
  EXPECT_THAT(Quaternion::Euler({90, 40, 10}).EulerAngles(), IsNear(90, 30, 0));
  EXPECT_THAT(Quaternion::LookRotation({1, 0, 1}).EulerAngles(), IsNear(0, 45, 0));
  EXPECT_THAT(Quaternion::LookRotation({0, 3, 0}) * Vector3::Forward(), IsNear(0, 1, 0));
  // 340 degrees is 20 the other way, so halfway along the shorter arc is -10, read as 350.
  EXPECT_THAT(Quaternion::Slerp({}, Quaternion::Euler({0, 340, 0}), 0.5f).EulerAngles(), IsNear(0, 350, 0));
  EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Geometry, PosesAndRays) {
  const Pose pose{{1, 2, 3}, Quaternion::Euler({0, 0, 90}), {2, 2, 0}};
  // Scale, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (1, 4,
  // 3).
  EXPECT_THAT(pose.ToParent({1, 0, 0}), IsNear(1, 4, 3));
  // The pose's z scale is 0 and cannot be divided by; that axis comes back as 0.
  EXPECT_THAT(pose.ToLocal({1, 4, 9}), IsNear(1, 0, 0));
  // The normal has length 2, which must not change the distance.
  EXPECT_EQ(Ray().HitPlane({0, 0, 5}, {0, 0, -2}), 5);
  EXPECT_FALSE(Ray().HitPlane({0, 0, -5}, {0, 0, 1}));
  EXPECT_FALSE(Ray().HitPlane({0, 1, 0}, Vector3::Up()));
}

TEST(Color, ReadsBothChannelOrders) {
  EXPECT_EQ(Color::Parse("#5b4bff80")->ToArgb(), "#805B4BFF");
  EXPECT_EQ(Color::Parse("#f00"), Color::Parse("Red"));
  EXPECT_EQ(Color::FromArgb("#805B4BFF"), Color::Parse("#5B4BFF80"));
  EXPECT_EQ(Color::FromArgb("", Color::Black()), Color::Black());
  EXPECT_EQ(Color::FromArgb("#FF5B4BFF", Color::Black()), Color::Parse("#5B4BFF"));
  for (const char* text : {"", "#", "#12345", "#gg0000", "reddish"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Easing, MatchesThePublishedCurves) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},        {Ease::OutQuad, 0.4375f},     {Ease::InOutCubic, 0.0625f},
      {Ease::OutSine, 0.38268f},    {Ease::InBack, -0.06414f},    {Ease::OutBounce, 0.47266f},
      {Ease::OutElastic, 0.91161f}, {Ease::InOutBack, -0.09968f},
  };
  for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4);
}

TEST(Random, RepeatsFromASeedAndLeavesOutTheUpperEnd) {
  Random::Seed(7);
  const float first = Random::Value();
  std::set<int> seen;
  // With three possible values, 200 draws leave practically no chance of missing one.
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace engine
