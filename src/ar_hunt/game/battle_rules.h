#pragma once

#include <array>
#include <cstdint>

// The arithmetic of a battle. Single precision throughout: the server checks the logs against the same sums.
namespace Trovi {

struct BossMonsterBalancingDataTable;
struct BossMonsterDataTable;
struct MonsterBalancingDataTable;
struct PlayerDataTable;

namespace BattleRules {

enum class GRADE : uint8_t { FAIL, GOOD, GREAT, PERFECT, MAX };

// The timing of one phase; a normal hunt has a single one.
struct Timing {
  static Timing Of(const MonsterBalancingDataTable& row);
  static Timing Of(const BossMonsterBalancingDataTable& row);

  float hitTime = 0;   // seconds that a marker lives
  float hitDelay = 0;  // seconds from one marker to the next
  // Good, great and perfect, each as from and to, in percent of the hit time gone.
  std::array<uint8_t, 6> percents{};
};

// The marker's remaining seconds at each of those percentages, so each window's upper edge comes first.
using WindowEdges = std::array<float, 6>;
WindowEdges EdgesOf(const Timing& timing);
// A window holds its upper edge but not its lower one. Where two overlap, the lesser grade wins.
GRADE GradeAt(const WindowEdges& edges, float remaining);

int DamageOf(const PlayerDataTable& player, GRADE grade, int power);
// The multiplier is a whole number: 150 % counts as once.
int ComboDamageOf(const PlayerDataTable& player, int power);

inline constexpr int kScorePerSecond = 100;
int TimeScoreOf(float remainingSeconds);

// The boss's phase at this HP: 3 at or under phase2hpvalue % of the maximum, 2 at or under phase1hpvalue %, else 1.
int PhaseAt(const BossMonsterDataTable& boss, int maxHp, int hp);

}  // namespace BattleRules
}  // namespace Trovi
