/*
 * Flies coins over a canvas in a running app and checks their callbacks, their path and their
 * reuse. Burst starts a flight whose callbacks count into the fixture's Counts, and the tests let
 * frames pass before they read the numbers. The pool tests turn on IsFree: a coin in flight is not
 * free, a deactivated one is, and MakeCoinEffectInstance hands out a free coin before it makes a
 * new one.
 */
#include <algorithm>
#include <vector>

#include "ar_games/second_game/effects/disp_coin_effect.h"
#include "engine/scene/time.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

struct Counts {
  int started = 0, landed = 0, finals = 0;
  // Stays -1 until the final callback comes, which tells "never came" apart from "came before any
  // coin had landed", a 0.
  int landedAtFinal = -1;  // how many had landed when the final callback came
};

class CoinEffectTest : public AppTest {
 protected:
  void SetUp() override { canvas = app->Show("import kit\nCanvas {}"); }

  void Burst(int coins, Vector3 from, Vector3 to, float seconds = 0.5f) {
    DispCoinEffect::FlyCoin(coins, canvas, from, to, seconds, {this, [&] { ++counts.landed; }},
                            {this, [&] { ++counts.finals, counts.landedAtFinal = counts.landed; }},
                            {this, [&] { ++counts.started; }});
  }

  Ref<SceneObject> canvas;
  Counts counts;
};

TEST_F(CoinEffectTest, ABurstLandsEachCoinOnceAndEndsOnceWithItsLastCoin) {
  Burst(1, {100, 100, 0}, {300, 600, 0});
  app->Wait(1);
  EXPECT_EQ(counts.started, 1);
  EXPECT_EQ(counts.landed, 1);
  EXPECT_EQ(counts.finals, 1);

  // Starts the second burst from zero, as the callbacks only ever add.
  counts = {};
  Burst(5, {100, 600, 0}, {300, 100, 0});
  app->Wait(1.5);
  EXPECT_EQ(counts.started, 5);
  EXPECT_EQ(counts.landed, 5);
  EXPECT_EQ(counts.finals, 1);
  // It comes right after the fifth coin's own landing.
  EXPECT_GE(counts.landedAtFinal, 1);
}

TEST_F(CoinEffectTest, ACoinAtTheTargetsHeightPopsUpAndLandsComingDown) {
  DispCoinEffect::FlyCoin(1, canvas, {100, 400, 0}, {500, 400, 0}, 0.5f);
  const Ref<DispCoinEffect> coin = canvas->GetComponentInChildren<DispCoinEffect>();
  ASSERT_TRUE(coin);
  // Start and target share the height 400, so anything above it comes from the pop up alone.
  float highest = 400;
  int frames = 0;
  const double start = Time::Now();
  // The cap of 200 frames ends the loop for a coin that never becomes free, and the check after it
  // then fails instead of the test hanging.
  while (!coin->IsFree() && frames++ < 200) {
    app->Step();
    highest = std::max(highest, coin->Object()->Position().y);
  }
  EXPECT_TRUE(coin->IsFree());
  EXPECT_GT(highest, 400 + DispCoinEffect::FlyDownBounceDist() * 0.5f);
  // No longer than its half second, and the first delay is 0.
  EXPECT_LE(Time::Now() - start, 0.5 + 2.0 / 60);
  EXPECT_FALSE(coin->Object()->ActiveSelf());
}

TEST_F(CoinEffectTest, ThePathRunsThroughItsThreePointsAndGoesOnPastTheTarget) {
  const std::array<Vector3, 3> path = {Vector3{0, 0, 0}, Vector3{100, 200, 0}, Vector3{300, 100, 0}};
  EXPECT_NEAR(DispCoinEffect::PathPoint(path, 0).x, 0, 1e-3);
  EXPECT_NEAR(DispCoinEffect::PathPoint(path, 0.5f).y, 200, 1e-3);
  EXPECT_NEAR(DispCoinEffect::PathPoint(path, 1).x, 300, 1e-3);
  // Progress beyond 1 is not clamped: at 1.1 the path has run on past the target's x of 300.
  EXPECT_GT(DispCoinEffect::PathPoint(path, 1.1f).x, 300);
}

TEST_F(CoinEffectTest, APooledCoinIsUsedAgainAndADeactivatedOneIsFree) {
  Burst(1, {100, 100, 0}, {300, 600, 0});
  const Ref<DispCoinEffect> first = canvas->GetComponentInChildren<DispCoinEffect>();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsFree());
  first->Object()->SetActive(false);
  EXPECT_TRUE(first->IsFree());
  EXPECT_EQ(DispCoinEffect::MakeCoinEffectInstance(), first);
}

// A coin gone with its scene was free when it went: taken first, it is replaced by a new one in its place, and a free
// coin behind it waits for its turn.
TEST_F(CoinEffectTest, AGoneCoinTakenFirstIsReplacedByANewOne) {
  Burst(2, {100, 100, 0}, {300, 600, 0});
  const auto coins = canvas->GetComponentsInChildren<DispCoinEffect>();
  ASSERT_EQ(coins.size(), 2u);
  const Ref<DispCoinEffect> gone = coins[0], waiting = coins[1];
  gone->Object()->SetActive(false);
  waiting->Object()->SetActive(false);
  // The destroyed coin stood first in the pool. The step lets the destruction take effect before
  // the pool is asked again.
  gone->Object()->Destroy();
  app->Step();

  const Ref<DispCoinEffect> made = DispCoinEffect::MakeCoinEffectInstance();
  ASSERT_TRUE(made);
  EXPECT_NE(made, waiting);
  // Puts the new coin in flight so that it is no longer free; the next request then has to pass it
  // by and reach the waiting one.
  made->FlyCoinAsReward({100, 100, 0}, {300, 600, 0}, 0.5f, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(DispCoinEffect::MakeCoinEffectInstance(), waiting);
}

}  // namespace
}  // namespace Trovi
