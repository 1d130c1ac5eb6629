#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// Each gives the new balance. `reason` is the line that the point history shows.
int64_t EarnPoints(World& world, Json& member, int64_t amount, const std::string& reason);
// Refuses with "not_enough_point".
int64_t SpendPoints(World& world, Json& member, int64_t amount, const std::string& reason);
int64_t BookPoints(Json& member, int64_t change, const std::string& reason, int64_t moment);

}  // namespace sandbox
