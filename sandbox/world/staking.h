#pragma once

#include "world/world.h"

namespace sandbox {

// A member's "staking" holds "serialno" (0 for none), "tokens", "joined" and "payouts". It is approved a day after
// joining and pays every 30 days from then.

// The staking fields of the load-data reply.
Json StakingFields(World& world, const Json& member);
// Pays the interest that has fallen due.
void SettleStaking(World& world, Json& member);

}  // namespace sandbox
