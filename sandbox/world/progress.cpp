/*
 * Adds activity counts to a member's VIP record and to the missions they joined. CountActivity
 * feeds both from one call: a VIP counter may raise the grade, and each joined mission with the
 * same activity goes up. Daily and lasting missions are kept apart, and JoinedMissions picks the
 * place.
 */
#include "world/progress.h"

#include "world/tables.h"

namespace sandbox {
namespace {

Json& JoinedMissions(Json& member, const Json& mission) {
  return mission.at("daily") ? member["daily"]["missions"] : member["missions"];
}

bool MeetsGrade(const Json& vip, const Json& grade) {
  for (const auto& [counter, value] : vip.items()) {
    // Only counters that the grade names are compared; the others do not hold it back.
    if (grade.contains(counter) && value < grade[counter]) return false;
  }
  return true;
}

void RaiseGrade(World& world, Json& vip) {
  // Loops because one large count can pass several grades; it ends at the last row.
  while (const Json* next = TableRow(world, "VipDataTable", vip.at("vip_serialno").get<int64_t>() + 1)) {
    if (!MeetsGrade(vip, *next)) return;
    Increase(vip["vip_serialno"]);
  }
}

}  // namespace

void CountActivity(World& world, Json& member, const std::string& activity, int64_t count) {
  if (Json& vip = member.at("vip_info"); vip.contains(activity)) {
    Increase(vip[activity], count);
    RaiseGrade(world, vip);
  }
  for (const Json& mission : world.Content("missions")) {
    Json* progress = MissionProgress(member, mission);
    if (progress && mission.at("activity") == activity) Increase((*progress)["count"], count);
  }
}

Json* MissionProgress(Json& member, const Json& mission) {
  Json& joined = JoinedMissions(member, mission);
  const std::string key = Dump(mission.at("id"));
  // Tested first, since indexing a missing key would create it and so join the mission.
  return joined.contains(key) ? &joined[key] : nullptr;
}

Json& JoinMission(Json& member, const Json& mission) {
  return JoinedMissions(member, mission)[Dump(mission.at("id"))] = {{"count", 0}, {"rewarded", false}};
}

}  // namespace sandbox
