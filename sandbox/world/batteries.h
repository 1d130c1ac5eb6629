#pragma once

#include "world/world.h"

namespace sandbox {

// The batteries recharge one at a time up to this many. Bought ones may go beyond it.
inline constexpr int64_t kFullBatteries = 10;

void RechargeBatteries(World& world, Json& member);
int64_t SecondsToFullBatteries(World& world, const Json& member);
// Refuses with "battery_not_charging" when there are too few. Costs nothing while play is free.
void SpendBatteries(World& world, Json& member, int64_t count);

}  // namespace sandbox
