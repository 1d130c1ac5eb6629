// Missions: joined by hand, advanced by CountActivity, rewarded once.

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "world/points.h"
#include "world/progress.h"

namespace sandbox {
namespace {

// These values go into the replies as `status`, so their order is part of what the app reads; add
// or move one only together with it.
enum class MissionStatus { NotJoined, Running, Finished, Rewarded };

// The status is worked out afresh from the progress entry and never stored. `rewarded` is tested
// before the count, since a rewarded mission has also reached its goal and would otherwise read as
// Finished again.
MissionStatus StatusOf(Json& member, const Json& mission) {
  const Json* progress = MissionProgress(member, mission);
  if (!progress) return MissionStatus::NotJoined;
  if (progress->at("rewarded")) return MissionStatus::Rewarded;
  return progress->at("count") >= mission.at("goal") ? MissionStatus::Finished : MissionStatus::Running;
}

// The mission that the call names. The refusal carries the true status, which the app then shows.
const Json& MissionIn(Call& call, MissionStatus expected) {
  const Json* mission = FindBy(call.world.Content("missions"), "id", call.Integer("mission_id"));
  if (!mission) throw Refusal{"date_error", "진행 기간이 지난 미션입니다."};
  const MissionStatus status = StatusOf(call.Member(), *mission);
  // This exact match is what keeps a mission from being joined or rewarded twice: a second
  // MissionComplete finds Rewarded where it expects Finished.
  if (status != expected) throw Refusal{"status_error", "미션 상태가 바뀌었습니다.", {{"status", status}}};
  return *mission;
}

Json MissionRow(Call& call, const Json& mission) {
  // Null until the member joins; the row then shows a count of 0. A count past the goal is shown
  // as the goal, so 7 of 5 reads 5 of 5.
  const Json* progress = MissionProgress(call.Member(), mission);
  const std::string reward = WithCommas(mission.at("reward")) + " TP";
  return {{"id", mission.at("id")},
          {"title", mission.at("title")},
          {"subtitle", mission.at("subtitle")},
          {"method_contents", mission.at("method")},
          {"reward_contents", "미션을 마치면 " + reward + "를 드립니다."},
          {"period", mission.at("daily") ? FormatDate(call.world.Now()) + " 자정까지" : "상시 진행"},
          {"reward_text", reward},
          {"curr_count", progress ? std::min(progress->at("count"), mission.at("goal")) : Json(0)},
          {"dest_count", mission.at("goal")},
          {"status", StatusOf(call.Member(), mission)},
          {"scene_type", mission.at("scene_type")}};
}

Json GetMissionList(Call& call) {
  Json rows = Json::array();
  for (const Json& mission : call.world.Content("missions")) rows.push_back(MissionRow(call, mission));
  return {{"mission_data", rows}};
}

// The status is read again after joining rather than assumed to be Running: a wallet mission with
// a goal of 1 is Finished at once when the wallet already exists.
Json MissionStart(Call& call) {
  const Json& mission = MissionIn(call, MissionStatus::NotJoined);
  Json& progress = JoinMission(call.Member(), mission);
  // A wallet is made only once, so one made before joining has to count.
  if (mission.at("activity") == "wallet_created" && call.Member().at("wallet_address") != "") progress["count"] = 1;
  return {{"status", StatusOf(call.Member(), mission)}};
}

Json MissionComplete(Call& call) {
  const Json& mission = MissionIn(call, MissionStatus::Finished);
  // The entry is there to be dereferenced, because MissionIn let only a Finished mission through
  // and that needs progress. It is marked before EarnPoints runs in the reply below.
  MissionProgress(call.Member(), mission)->at("rewarded") = true;
  return {{"status", MissionStatus::Rewarded},
          {"my_leaflet_point", EarnPoints(call.world, call.Member(), mission.at("reward"), "미션 완료")}};
}

// Unlike the other replies, `status` here is no MissionStatus but a plain flag: 1 while at least
// one finished mission still has its reward to collect, otherwise 0.
Json GetAllMissionStatus(Call& call) {
  const bool reward_waits = std::ranges::any_of(call.world.Content("missions"), [&](const Json& mission) {
    return StatusOf(call.Member(), mission) == MissionStatus::Finished;
  });
  return {{"status", reward_waits ? 1 : 0}};
}

}  // namespace

void AddMissionCommands(Routes& routes) {
  routes.ForMembers(315, GetMissionList);
  routes.ForMembers(316, MissionStart);
  routes.ForMembers(317, MissionComplete);
  routes.ForMembers(318, GetAllMissionStatus);
}

}  // namespace sandbox
