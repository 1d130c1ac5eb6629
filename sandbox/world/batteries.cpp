/*
 * Works out recharging from the moment in "charging_since" instead of a timer, so a caller
 * recharges first and then reads or spends.
 */
#include "world/batteries.h"

#include "base/refusal.h"

namespace sandbox {
namespace {

int64_t ChargingTime(World& world) { return std::max<int64_t>(1, world.Content("rules").at("battery_charging_time")); }

int64_t MissingBatteries(const Json& member) {
  return std::max<int64_t>(0, kFullBatteries - member.at("batteries").get<int64_t>());
}

int64_t SecondsCharged(World& world, const Json& member) {
  return std::max<int64_t>(0, world.Now() - member.at("charging_since").get<int64_t>());
}

}  // namespace

void RechargeBatteries(World& world, Json& member) {
  const int64_t charged = SecondsCharged(world, member);
  // The batteries must rise before the next line counts the missing ones. With 600 seconds a
  // battery, 7 batteries and 1500 seconds give 9, and 300 seconds carry over; at full the rest is
  // dropped.
  Increase(member["batteries"], std::min(MissingBatteries(member), charged / ChargingTime(world)));
  member["charging_since"] = world.Now() - (MissingBatteries(member) > 0 ? charged % ChargingTime(world) : 0);
}

int64_t SecondsToFullBatteries(World& world, const Json& member) {
  return std::max<int64_t>(0, MissingBatteries(member) * ChargingTime(world) - SecondsCharged(world, member));
}

// Leaves "charging_since" alone, so time not yet settled by RechargeBatteries counts towards the
// spent ones.
void SpendBatteries(World& world, Json& member, int64_t count) {
  if (world.Content("rules").at("free_play")) return;
  if (member.at("batteries") < count) throw Refusal{"battery_not_charging", "배터리가 부족합니다."};
  Increase(member["batteries"], -count);
}

}  // namespace sandbox
