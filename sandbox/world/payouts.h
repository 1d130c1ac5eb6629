#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// The older token section's pay-out: a member's "payout" holds the "address", the "pending" amount of whole QRB ("0"
// when none) and the number of the ledger's "payout" movement that took it. A request takes its QRB at once, so that
// nothing else spends them, and stays pending until the control address says that it was sent or gives it back.
Json& Payout(Json& member);
void RequestPayout(World& world, Json& member, int64_t amount);
// `outcome` is "sent" or "cancelled", which books the QRB back.
void EndPayout(World& world, Json& member, const std::string& outcome);

}  // namespace sandbox
