#pragma once

#include <string>

#include "base/refusal.h"
#include "world/world.h"

namespace sandbox {

// What a hunt needs of a monster's row. Serial numbers from 100000 up are bosses.
struct Quarry {
  int64_t type;  // the wire's monster_type: 1 normal, 2 boss
  std::string name;
  int64_t hp;
  int64_t points;
  int64_t batteries;
};
// Refuses with "monster_empty" when there is no such row.
Quarry QuarryOf(World& world, int64_t serialno);

inline constexpr int64_t kMaxMileage = 300;

// A hunt on the map earns the member "hunt_mileage" of the rules, up to the most there can be.
void EarnHuntMileage(World& world, Json& member);

// Begins the member's one hunt, in place of any that was left unfinished, and counts it toward missions and VIP.
// `hunt` holds "kind", "serialno", "lat" and "lng" (as text) and whatever its finish will need. Gives the fields that
// every start command answers with.
Json OpenHunt(World& world, Json& member, Json hunt);
// The id of the member's open hunt; empty when there is none.
std::string OpenHuntId(const Json& member);

struct FinishedHunt {
  Json hunt;  // as it was opened
  Quarry quarry;
  bool won;
  int64_t damage;             // the sum of the log
  double shortestBattle = 0;  // the least battle time in which its hits can have been dealt, in seconds
};
// Ends the hunt that a deciphered result names. Refuses with "invalid_session" unless that is the open one and of this
// kind, with "invalid_result" when a claimed win's damage falls short of the monster's HP, or a hit or the sum goes
// beyond what the tables allow, and with "too_fast" when a win comes sooner after the start than its hits can have
// been dealt. The hunt is over whichever way it ends.
FinishedHunt CloseHunt(World& world, Json& member, const std::string& kind, const Json& result);
// A result that claims a game ended sooner than its rules allow.
Refusal TooFastResult();

}  // namespace sandbox
