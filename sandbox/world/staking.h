#pragma once

#include "world/ledger.h"
#include "world/world.h"

namespace sandbox {

// A member's "staking" holds "serialno" (0 for none), "tokens", "joined" and "payouts". It is approved a day after
// joining and pays every 30 days from then.

// The staking fields of the load-data reply.
Json StakingFields(World& world, const Json& member);
// Pays the interest that has fallen due.
void SettleStaking(World& world, Json& member);

// Stakes QRB in a grade, from the grade's least amount to one less than the next grade's. Refuses a member who is
// staked already and an amount past the balance.
void JoinStaking(World& world, Json& member, int64_t serialno, const Amount& tokens);
// Pays what has fallen due and gives the staked tokens back.
void CancelStaking(World& world, Json& member);

}  // namespace sandbox
