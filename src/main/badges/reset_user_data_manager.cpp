#include "main/badges/reset_user_data_manager.h"

#include <cmath>

#include "core/player/player_info.h"
#include "engine/scene/time.h"

namespace Trovi {

void ResetUserDataManager::Init(double remainTime) {
  _resetRemainTime = remainTime;
  _curDeltaTime = 0;
  StopAllRoutines();
  StartRoutine(CountDown());
}

void ResetUserDataManager::ResetUserData() {
  _resetRemainTime = RESET_TIME;
  _curDeltaTime = 0;
  const auto player = PlayerInfo::GetInstnace();
  player->SetCurMileage(0);
  player->SetDailyBaketBallParticipationCount(DEFAULT_BASKETBALL_DAILY_CNT);
}

void ResetUserDataManager::OnApplicationPause(bool paused) {
  StopAllRoutines();
  if (paused) return _pauseTime.Leave();
  Count(_pauseTime.Return());
  StartRoutine(CountDown());
}

Routine ResetUserDataManager::CountDown() {
  for (;;) {
    co_await NextFrame();
    Count(Time::UnscaledDelta());
  }
}

// The overrun is carried into the next period, less its whole days: carried whole, a return days late would reset
// again at once and start the period from 0, out of step with the server's daily moment.
void ResetUserDataManager::Count(double seconds) {
  _curDeltaTime += seconds;
  const double overrun = _curDeltaTime - _resetRemainTime;
  if (overrun < 0) return;
  ResetUserData();
  _curDeltaTime = std::fmod(overrun, RESET_TIME);
}

}  // namespace Trovi
