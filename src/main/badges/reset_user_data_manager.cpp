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
  _curDeltaTime += _pauseTime.Return();
  if (_curDeltaTime >= _resetRemainTime) {
    const double overrun = _curDeltaTime - _resetRemainTime;
    ResetUserData();
    // The overrun is carried less its whole days: carried whole, a return days late would reset again at once and
    // start the period from 0, out of step with the server's daily moment.
    _curDeltaTime = std::fmod(overrun, RESET_TIME);
  }
  StartRoutine(CountDown());
}

Routine ResetUserDataManager::CountDown() {
  for (;;) {
    co_await NextFrame();
    _curDeltaTime += Time::UnscaledDelta();
    if (_curDeltaTime >= _resetRemainTime) ResetUserData();
  }
}

}  // namespace Trovi
