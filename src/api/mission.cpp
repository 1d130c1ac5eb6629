/*
 * Applies mission replies to the player's leaflet points and the main screen's badge, then passes
 * them to the caller's handler. Also registers the four mission commands.
 */
#include "api/mission.h"

#include <string>

#include "api/families.h"
#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/per_run.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void MissionComplete::OnReceive(const MissionCompleteResponse& reply) {
  // Another result changes no points and shows no notice, yet still reaches CompleteMsg, so a
  // handler must check the result itself.
  if (reply.result == OK_ERROR) {
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(reply.my_leaflet_point);
    ShowNoticeOnTop("미션완료!\n 보상을 획득하였습니다.");
  }
  CompleteMsg.CallOnce(reply);
}

void GetAllMissionStatus::OnReceive(const GetAllMissionStatusResponse& reply) {
  // The status is turned into text because HaveMission is compared as a string; with no main
  // screen provided, the badge is skipped.
  if (auto* screen = TryUse<MainScreen>()) screen->ShowMissionBadge(std::to_string(reply.status) == HaveMission);
  CompleteMsg.CallOnce(reply);
}

void RegisterMissionCommands() {
  RegisterCommands<GetMissionList, MissionStart, MissionComplete, GetAllMissionStatus>();
}

}  // namespace Trovi::API
