#include "ar_hunt/game/battle_rules.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using BattleRules::GRADE;

struct GradeCase {
  float remaining;
  GRADE grade;
};

// Hit time 1 s; good 50/100, great 60/90, perfect 70/80 % elapsed. The windows overlap, and good is tested first, so
// the edges are 0.5 and 0 for good: great and perfect can never be reached.
TEST(BattleRules, OverlappingWindowsGiveTheFirstTestedGrade) {
  const BattleRules::Timing timing{1, 0, {50, 100, 60, 90, 70, 80}};
  const auto edges = BattleRules::EdgesOf(timing);
  for (const GradeCase& c : {GradeCase{0.35f, GRADE::GOOD}, GradeCase{0.5f, GRADE::GOOD}, GradeCase{0.f, GRADE::FAIL},
                             GradeCase{0.25f, GRADE::GOOD}, GradeCase{0.75f, GRADE::FAIL}}) {
    EXPECT_EQ(BattleRules::GradeAt(edges, c.remaining), c.grade) << c.remaining;
  }
}

// Hit time 2 s; good 10/40, great 40/70, perfect 70/95: good (1.2, 1.8], great (0.6, 1.2], perfect (0.1, 0.6].
TEST(BattleRules, SeparateWindowsHoldTheirUpperEdgeOnly) {
  const BattleRules::Timing timing{2, 0, {10, 40, 40, 70, 70, 95}};
  const auto edges = BattleRules::EdgesOf(timing);
  for (const GradeCase& c : {GradeCase{1.95f, GRADE::FAIL}, GradeCase{1.5f, GRADE::GOOD}, GradeCase{1.f, GRADE::GREAT},
                             GradeCase{0.35f, GRADE::PERFECT}, GradeCase{0.05f, GRADE::FAIL}}) {
    EXPECT_EQ(BattleRules::GradeAt(edges, c.remaining), c.grade) << c.remaining;
  }
}

TEST(BattleRules, DamageIsTheWholePercentOfThePower) {
  PlayerDataTable player;
  player.good_value = 33;
  player.great_value = 150;
  player.perfect_value = 200;
  EXPECT_EQ(BattleRules::DamageOf(player, GRADE::GOOD, 10), 3);
  EXPECT_EQ(BattleRules::DamageOf(player, GRADE::GREAT, 10), 15);
  EXPECT_EQ(BattleRules::DamageOf(player, GRADE::PERFECT, 10), 20);
  EXPECT_EQ(BattleRules::DamageOf(player, GRADE::FAIL, 10), 0);
  // The combo multiplier is the whole part of the percentage over 100.
  player.perfect_combo_value = 150;
  EXPECT_EQ(BattleRules::ComboDamageOf(player, 10), 10);
  player.perfect_combo_value = 300;
  EXPECT_EQ(BattleRules::ComboDamageOf(player, 10), 30);
}

TEST(BattleRules, TimeScoreCountsWholeSecondsLeft) {
  EXPECT_EQ(BattleRules::TimeScoreOf(12.9f), 1200);
  EXPECT_EQ(BattleRules::TimeScoreOf(0.5f), 0);
  EXPECT_EQ(BattleRules::TimeScoreOf(-3.f), 0);
}

// Thresholds 70 % and 30 % of 1000; each is reached at its own value, and HP under both is phase 3 at once.
TEST(BattleRules, TheBossPhaseFollowsItsHpThresholds) {
  BossMonsterDataTable boss;
  boss.phase1hpvalue = 70;
  boss.phase2hpvalue = 30;
  const std::vector<std::pair<int, int>> cases = {{1000, 1}, {701, 1}, {700, 2}, {301, 2}, {300, 3}, {250, 3}, {0, 3}};
  for (const auto& [hp, phase] : cases) EXPECT_EQ(BattleRules::PhaseAt(boss, 1000, hp), phase) << hp;
  // The percentage is taken of the maximum in whole numbers first: 33 % of 1001 is 330.33.
  boss.phase1hpvalue = 33;
  boss.phase2hpvalue = 0;
  EXPECT_EQ(BattleRules::PhaseAt(boss, 1001, 330), 2);
  EXPECT_EQ(BattleRules::PhaseAt(boss, 1001, 331), 1);
}

}  // namespace
}  // namespace Trovi
