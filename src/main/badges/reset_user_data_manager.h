#pragma once

#include <cstdint>

#include "core/scene/time_away.h"
#include "core/singleton.h"

namespace Trovi {

// Counts down to the server's daily reset, and then gives the player a fresh day's values.
class ResetUserDataManager final : public MonoDontDestroySingleton<ResetUserDataManager> {
 public:
  static constexpr double RESET_TIME = 86400;
  static constexpr uint8_t DEFAULT_BASKETBALL_DAILY_CNT = 10;

  // Starts afresh, with the reset that many seconds away.
  void Init(double remainTime);
  void ResetUserData();

 private:
  void OnApplicationPause(bool paused) override;
  Routine CountDown();

  // Doubles, as the clocks are: a 32-bit sum of frame times loses seconds over a day.
  double _resetRemainTime = RESET_TIME;  // the length of this period
  double _curDeltaTime = 0;              // how much of it has passed
  TimeAway _pauseTime;
};

}  // namespace Trovi
