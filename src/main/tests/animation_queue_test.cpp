/*
 * Plays a three-step animation queue on real scene objects and checks visibility, height, opacity
 * and scale at chosen moments. The fixture gives the steps staggered delays, and the tests let
 * time pass through the driver, so each wait adds to the ones before it in that test.
 */
#include "main/shortcuts/animation_queue.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace Trovi {
namespace {

class AnimationQueueTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto root =
        driver.Show("Item { Item { objectName: \"A\" } Item { objectName: \"B\" } Item { objectName: \"C\" } }");
    queue = root->AddComponent<AnimationQueue>();
    // With a tween time of 0.3 the moves span 0 to 0.3, 0.2 to 0.5 and 0.45 to 0.75; the waits
    // below are picked to fall inside these spans.
    const float delays[] = {0, 0.2f, 0.45f};
    for (int i = 0; i < 3; ++i) {
      objects[i] = root->Child(std::string(1, static_cast<char>('A' + i)));
      queue->AddAnimationQueue(objects[i], {0, -100, 0}, {0, 10.0f * i, 0}, 0.3f, delays[i], Ease::Linear, nullptr,
                               nullptr, {queue.Get(), [this] { ++resets; }}, i == 2);
    }
  }

  std::string Shown() const {
    std::string shown;
    for (const auto& object : objects) shown += object->ActiveSelf() ? '+' : '-';
    return shown;
  }

  Driver driver;
  Ref<AnimationQueue> queue;
  std::array<Ref<SceneObject>, 3> objects;
  int resets = 0;
};

TEST_F(AnimationQueueTest, StepsAppearInTheOrderOfTheirDelaysAndEndAtTheirTargets) {
  EXPECT_EQ(queue->GetAniQueueLen(), 3);
  queue->PlayAnimation(true, false);
  EXPECT_EQ(Shown(), "---");
  driver.Wait(0.1);
  EXPECT_EQ(Shown(), "+--");
  // Now 0.25 into the play: B is 0.05 into its move, near -82 on its way from -100 to 10.
  driver.Wait(0.15);
  EXPECT_EQ(Shown(), "++-");
  EXPECT_LT(objects[1]->LocalPosition().y, 10);
  driver.Wait(0.25);
  EXPECT_EQ(Shown(), "+++");
  // At 0.5 the fading object is a sixth of the way through, so its opacity is about 0.17.
  EXPECT_LT(objects[2]->Opacity(), 0.5f);
  driver.Wait(1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(objects[i]->LocalPosition().y, 10.0f * i);
  EXPECT_FLOAT_EQ(objects[2]->Opacity(), 1);
}

TEST_F(AnimationQueueTest, APauseLeavesObjectsWhereTheyAreAndTheResetsPutThemAtAnEnd) {
  queue->PlayAnimation(true, false);
  driver.Wait(0.15);
  queue->PauseAnimation();
  const float stopped = objects[0]->LocalPosition().y;
  EXPECT_GT(stopped, -100);
  EXPECT_LT(stopped, 0);
  // Long enough for B and C to have appeared, had the pause left their delays running.
  driver.Wait(1);
  EXPECT_FLOAT_EQ(objects[0]->LocalPosition().y, stopped);
  EXPECT_EQ(Shown(), "+--");

  objects[1]->SetLocalScale(2);
  queue->ResetPosNScaleAppear();
  EXPECT_EQ(Shown(), "+++");
  EXPECT_FLOAT_EQ(objects[2]->LocalPosition().y, 20);
  EXPECT_FLOAT_EQ(objects[1]->LocalScale().x, 1);
  EXPECT_EQ(resets, 3);

  queue->ResetPos();
  EXPECT_EQ(Shown(), "---");
  for (const auto& object : objects) EXPECT_FLOAT_EQ(object->LocalPosition().y, -100);
}

TEST_F(AnimationQueueTest, AReversePlayGoesBackToTheStartsWithoutHiding) {
  queue->ResetPosNScaleAppear();
  // Reverse play ignores the init flag, so the objects start from their targets.
  queue->PlayAnimation(true, true);
  EXPECT_EQ(Shown(), "+++");
  driver.Wait(1.5);
  for (const auto& object : objects) EXPECT_FLOAT_EQ(object->LocalPosition().y, -100);
}

}  // namespace
}  // namespace Trovi
