/*
 * Keeps one countdown for the player's staking, first to approval and then to the payout, and asks
 * the server to verify when it ends. The remaining seconds lie in the shared player record and
 * count from _receiveTime, so a new value needs a new time with it. Each reply starts the next
 * wait, and the chain ends when the record names no staking.
 */
#include "wallet/staking/staking_check_manager.h"

#include "api/staking.h"
#include "core/player/player_info.h"
#include "core/util/duration_text.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

GetLoadDataResponse::MyInfoData& Staker() { return PlayerInfo::GetInstnace()->MyInfo(); }

bool IsStaking() { return Staker().active_staking_serialno != 0; }

// The wait for approval comes before the one for a payout.
uint32_t StakingPeriod() {
  const uint32_t approval = Staker().active_staking_remainder_time;
  return approval != 0 ? approval : Staker().monthly_provide_remainder_time;
}

}  // namespace

void StakingCheckManager::Init() {
  if (!IsStaking()) return;
  StopAllRoutines();
  _receiveTime = DateTime::UtcNow();
  Wait(StakingPeriod());
}

void StakingCheckManager::OnApplicationPause(bool paused) {
  if (!IsStaking()) return;
  StopAllRoutines();
  if (paused) return;
  // With 100 seconds to wait, a return 130 seconds after _receiveTime asks at once, and one after
  // 40 waits the other 60.
  if ((DateTime::UtcNow() - _receiveTime).TotalSeconds() > StakingPeriod()) return RequestStakingProvideVerify();
  Wait(static_cast<double>(SecondsLeft()));
}

int64_t StakingCheckManager::SecondsLeft() const {
  // The subtraction is signed, so an overdue wait gives a negative number instead of wrapping.
  return StakingPeriod() - static_cast<int64_t>((DateTime::UtcNow() - _receiveTime).TotalSeconds());
}

void StakingCheckManager::Wait(double seconds) {
  StopAllRoutines();
  StartRoutine(CheckStakingStatus(seconds));
}

Routine StakingCheckManager::CheckStakingStatus(double time) {
  co_await RealSeconds(time);
  // Not after a logout, nor for a member whose record names no staking.
  if (IsStaking()) RequestStakingProvideVerify();
}

void StakingCheckManager::RequestStakingProvideVerify() {
  // With both times at 0, the status and date texts read CHANGE_PREFIX until the reply.
  Staker().active_staking_remainder_time = 0;
  Staker().monthly_provide_remainder_time = 0;
  auto& api = GetApi<API::StakingProvideVerify>();
  api.CompleteMsg = {this, &StakingCheckManager::CompleteStakingProvideVerify};
  api.Request();
}

void StakingCheckManager::CompleteStakingProvideVerify(const API::StakingProvideVerifyResponse& response) {
  PlayerInfo::GetInstnace()->SetTokenCount(QRB_PREFIX, response.mb_qrb_token);
  const uint32_t untilPayout = response.monthly_provide_remainder_time;
  Staker().monthly_provide_remainder_time = untilPayout;
  _receiveTime = DateTime::UtcNow();
  Wait(untilPayout != 0 ? untilPayout : kRetrySeconds);
}

std::string StakingCheckManager::ToStatusString() const {
  if (StakingPeriod() == 0) return CHANGE_PREFIX;
  return Staker().active_staking_remainder_time != 0 ? "승인대기" : "승인";
}

std::string StakingCheckManager::ToDateString() const {
  if (StakingPeriod() == 0) return CHANGE_PREFIX;
  return DurationText(TimeSpan::FromSeconds(static_cast<double>(SecondsLeft())));
}

}  // namespace Trovi
