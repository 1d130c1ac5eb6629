/*
 * Starts the AR game and token mining and refreshes coupons, token totals and the mission badge
 * for the screens that ask. Each action takes its command from GetApi, fills the request or sets a
 * reply handler, and only then sends it. Results land in state that outlives the call: PlayerInfo,
 * GlobalConfig or the SharedGameState held here.
 */
#include "api/game_actions.h"

#include "api/coupon.h"
#include "api/map.h"
#include "api/mini_game.h"
#include "api/mining.h"
#include "api/mission.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"

namespace Trovi {
namespace {

// Takes a signed change, so the same helper takes a play (-1) and gives it back (+1).
void AddBasketballPlays(int count) {
  const auto player = PlayerInfo::GetInstnace();
  player->SetDailyBaketBallParticipationCount(player->DailyBaketBallParticipationCount() + count);
}

}  // namespace

// Returns a reference to the one instance of this run, so a write is seen by all callers;
// LogOutProc resets it by assigning an empty value.
SharedGameState& SharedGame() { return PerRun<SharedGameState>(); }

bool IsBasketball() {
  // GameAdmission tells the player its own reason, so only the spent daily count needs a notice
  // here.
  if (!Use<GameAdmission>().CheckBasketBallGame()) return false;
  if (PlayerInfo::GetInstnace()->DailyBaketBallParticipationCount() != 0) return true;
  ShowNotice("오늘 참여 할 수 있는 횟수를 모두 사용 하셨습니다.");
  return false;
}

bool BasketballTutorialDone() {
  return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball != 0;
}

void PlayARGame() {
  if (!IsBasketball()) return;
  const bool tutorial = !BasketballTutorialDone();
  auto& api = GetApi<API::SummonPibbo>();
  // Set at every start because the request record outlives a request: a flag left from the
  // tutorial would otherwise go out with a paid game.
  api.RequestData().tutorial_flag = tutorial;
  // A tutorial game leaves the daily count alone, so it needs no handler to give a play back.
  if (tutorial) return api.Request();
  // A refused start took no play on the server: kept taken here, it would make the gate refuse a play still owed.
  api.Request([] { AddBasketballPlays(1); });
  // With 3 plays left the count drops to 2 without waiting for the reply; a failed start brings it
  // back to 3.
  AddBasketballPlays(-1);
}

void StartARGameReceiveData(const API::SummonPibboResponse& reply) {
  GlobalConfig::GetInstance()->s_gameSessionID = reply.game_session_id;
}

void StartMiningToken(const std::string& spotID) {
  if (!Use<GameAdmission>().CheckTokenFindingBattery()) return;
  if (SharedGame().NearDistance) {
    MiningToken(spotID);
    return;
  }
  // The lambda copies spotID, as the answer may come after this call has returned and the caller's
  // string is gone.
  AskYesNo("에어드랍 위치와 거리가 멉니다.\n진행 하시겠습니까?(근거리일수록  토큰 획득 확률이 높아집니다)",
           Action::Unowned([spotID] { MiningToken(spotID); }));
}

bool MiningToken(const std::string& /*s_spotID*/) {
  GetApi<API::RandomTokenMiningStart>().Request();
  return true;
}

void RequestCouponList() {
  auto& api = GetApi<API::GetMyCouponList>();
  api.CompleteMsg = [](const API::GetMyCouponListResponse& reply) {
    // Replaces the whole list, so an empty reply empties the inventory.
    SharedGame().MyInventoryCouponList = reply.myPage.myCoupon;
  };
  api.Request();
}

void RequestTokenRemainder() {
  auto& api = GetApi<API::GetTokenRemainder>();
  api.CompleteMsg = [](const API::GetTokenRemainderResponse& reply) {
    GlobalConfig::GetInstance()->TotalTokenCount = reply.total_token_count;
    GlobalConfig::GetInstance()->TotalIssueTokenCount = reply.total_issue_token_count;
  };
  api.Request();
}

// Needs no handler here: GetAllMissionStatus updates the main screen's badge in its own OnReceive.
void CheckNewMission() { GetApi<API::GetAllMissionStatus>().Request(); }

}  // namespace Trovi
