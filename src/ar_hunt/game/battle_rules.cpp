/*
 * Turns balancing rows into marker windows, and remaining time or HP into grades, damage, score
 * and boss phase. A row becomes a Timing, EdgesOf changes its percentages into seconds left,
 * GradeAt reads a marker's remaining time against those edges, and DamageOf takes the resulting
 * grade. No state is kept between calls.
 */
#include "ar_hunt/game/battle_rules.h"

#include "records/tables/battle_tables.h"

namespace Trovi::BattleRules {
namespace {

// The product is formed in 64 bits, so a large HP times its percentage does not overflow an int
// before the change to float.
float PercentOf(int64_t amount, int percent) { return static_cast<float>(amount * percent) * 0.01f; }

float InSeconds(uint16_t milliseconds) { return static_cast<float>(milliseconds) * 0.001f; }

int PercentFor(const PlayerDataTable& player, GRADE grade) {
  switch (grade) {
    case GRADE::GOOD:
      return player.good_value;
    case GRADE::GREAT:
      return player.great_value;
    case GRADE::PERFECT:
      return player.perfect_value;
    default:
      // FAIL ends here, so a missed marker deals 0 damage.
      return 0;
  }
}

}  // namespace

Timing Timing::Of(const MonsterBalancingDataTable& row) {
  return {InSeconds(row.hit_time),
          InSeconds(row.hit_delay_time),
          {row.good_min_value, row.good_max_value, row.great_min_value, row.great_max_value, row.perfect_min_value,
           row.perfect_max_value}};
}

Timing Timing::Of(const BossMonsterBalancingDataTable& row) {
  return {InSeconds(row.hittime),
          InSeconds(row.hitdelaytime),
          {row.goodminvalue, row.goodmaxvalue, row.greatminvalue, row.greatmaxvalue, row.perfectminvalue,
           row.perfectmaxvalue}};
}

WindowEdges EdgesOf(const Timing& timing) {
  WindowEdges edges;
  for (size_t i = 0; i < edges.size(); ++i) {
    // With a hit time of 2 s, 25 % gone leaves an edge at 2 - 0.5 = 1.5 s.
    edges[i] = timing.hitTime + timing.hitTime * static_cast<float>(timing.percents[i]) * -0.01f;
  }
  return edges;
}

GRADE GradeAt(const WindowEdges& edges, float remaining) {
  // Takes the index of a window's upper edge, so the windows start at 0, 2 and 4.
  const auto within = [&](size_t upper) { return edges[upper + 1] < remaining && remaining <= edges[upper]; };
  if (within(0)) return GRADE::GOOD;
  if (within(2)) return GRADE::GREAT;
  return within(4) ? GRADE::PERFECT : GRADE::FAIL;
}

int DamageOf(const PlayerDataTable& player, GRADE grade, int power) {
  // The fraction is cut off: power 15 at 150 % gives 22.
  return static_cast<int>(PercentOf(power, PercentFor(player, grade)));
}

int ComboDamageOf(const PlayerDataTable& player, int power) {
  // The multiplier is cut before the product: at 250 %, power 10 gives 20, and below 100 % the
  // result is 0.
  return power * static_cast<int>(PercentOf(1, player.perfect_combo_value));
}

int TimeScoreOf(float remainingSeconds) {
  return remainingSeconds > 0 ? static_cast<int>(remainingSeconds) * kScorePerSecond : 0;
}

int PhaseAt(const BossMonsterDataTable& boss, int maxHp, int hp) {
  const auto reached = [&](int percent) { return PercentOf(maxHp, percent) >= static_cast<float>(hp); };
  // The phase 2 threshold is tested first, because an HP under the lower threshold is under the
  // higher one too. With 1000 HP and thresholds of 60 and 30 %, 500 HP is phase 2 and 250 HP phase
  // 3.
  return reached(boss.phase2hpvalue) ? 3 : reached(boss.phase1hpvalue) ? 2 : 1;
}

}  // namespace Trovi::BattleRules
