#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "engine/base/date_time.h"

namespace Trovi {

namespace API {
struct StakingProvideVerifyResponse;
}

// Waits out the member's staking approval or next monthly payout, and then has the server settle it.
class StakingCheckManager final : public MonoDontDestroySingleton<StakingCheckManager> {
 public:
  static constexpr char QRB_PREFIX[] = "QRB";
  static constexpr char CHANGE_PREFIX[] = "갱신중..";
  // After a reply that names no next payout. Asking again on the next frame would send one verification after
  // another, as fast as the server answers, for as long as it answers 0.
  static constexpr double kRetrySeconds = 60;

  // Starts the wait that the player's record names, in place of any other; a record without a staking changes nothing.
  void Init();
  void DeInit() { StopAllRoutines(); }

  std::string ToStatusString() const;
  std::string ToDateString() const;

 private:
  void OnApplicationPause(bool paused) override;

  int64_t SecondsLeft() const;
  void Wait(double seconds);
  Routine CheckStakingStatus(double time);
  void RequestStakingProvideVerify();
  void CompleteStakingProvideVerify(const API::StakingProvideVerifyResponse& response);

  // What the record's remaining times count from. It is a date because the frame clocks stand still in the background.
  DateTime _receiveTime;
};

}  // namespace Trovi
