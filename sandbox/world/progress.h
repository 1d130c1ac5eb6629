#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// Counts something a member did toward the missions they joined and toward their VIP grade. The activities are the
// five VIP counters ("monster_hunting", "coin_mining", "battery_buy", "basketball_play", "givea_heart") and whatever
// else data/missions.json names.
void CountActivity(World& world, Json& member, const std::string& activity, int64_t count = 1);

// The member's progress in a mission that they joined, or null. A daily mission's is forgotten at midnight.
Json* MissionProgress(Json& member, const Json& mission);
Json& JoinMission(Json& member, const Json& mission);

}  // namespace sandbox
