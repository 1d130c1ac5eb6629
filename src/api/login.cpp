#include "api/login.h"

#include "api/families.h"
#include "api/game_actions.h"
#include "api/needs.h"
#include "api/player_refresh.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "net/command/ping_check.h"
#include "net/command/register_commands.h"
#include "net/session.h"

namespace Trovi::API {
namespace {

void OpenLoginPopup() {
  if (auto* popups = TryUse<AccountPopups>()) popups->OpenLogin();
}

// The login popup has closed before the member's data is asked for, and the splash scene offers no other way on.
void OfferLoginOnSplash() {
  if (Scenes::CurrentName() == SceneController::SceneName(SCENE_GENRE::SplashScene_new)) OpenLoginPopup();
}

}  // namespace

void LoginProc::OnReceive(const LoginProcResponse& reply) {
  if (auto* keeper = TryUse<LoginKeeper>()) keeper->WriteLoginInfo(reply.data, RequestData().id);
  GlobalConfig::GetInstance()->SetFirstUsingUser(0);
  if (auto* energy = TryUse<PlayEnergy>()) energy->RequestStatus();
  if (auto* boxes = TryUse<RandomBoxStock>()) boxes->RequestBoxes();
  if (auto* popups = TryUse<AccountPopups>()) popups->CloseLogin();

  auto& load = GetApi<GetLoadData>();
  load.RequestData().currentTime = Format("{0}", static_cast<float>(Time::UnscaledNow()));
  load.Request();
  CompleteLoginCallback();
}

void LoginProc::OnReceiveError(const std::string& result, const std::string& message) {
  OpenLoginPopup();
  ApiContainer::OnReceiveError(result, message);
}

// A login reply that could not be read runs no handler: the automatic login has no popup to type into instead.
void LoginProc::OnAbort() { OfferLoginOnSplash(); }

void LogOutProc::OnReceive(const LogOutProcResponse& reply) {
  // Kept, the ended session would go out with every later request, and with the next login whose reply brings no
  // session id. First, so that nothing the handler starts can use it.
  Session::SetId("");
  // The stored token goes too: kept, it would log whoever turns automatic login back on in without a password.
  if (auto* keeper = TryUse<LoginKeeper>()) keeper->EraseLogin();
  // Left running, the keep-alive would go on asking for the ended session and send the player back to the splash scene.
  PingCheckManager::Instance()->DeInit();

  CompleteMsg.CallOnce(reply);
  if (auto* push = TryUse<PushListener>()) push->Stop();
  // The player's record, the last game's session, the stop and the coupon inventory were the member's who left, not
  // the next one's.
  PlayerInfo::GetInstnace()->ForgetMember();
  GlobalConfig::GetInstance()->s_gameSessionID.clear();
  SharedGame() = {};
}

void GetLoadData::OnReceive(const GetLoadDataResponse& reply) {
  CompleteMsg.CallOnce(reply);
  // The request path's kept reply is this same record of the player state, so keeping it is this one step.
  PlayerInfo::GetInstnace()->UpdateFromLoadData(reply);
  if (auto config = GlobalConfig::GetInstance(); config->CheckAlarmEnable()) config->SetDailyAlarmEnable(1);
  LoadHistoryData();
  RequestGetPurchaseCouponList();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
  if (auto* staking = TryUse<StakingTimer>()) staking->Start();
  if (auto* reset = TryUse<DailyResetTimer>()) reset->Start(reply.myPage.myInfo.remaining_reset_time);
}

void GetLoadData::OnReceiveError(const std::string& result, const std::string& message) {
  OfferLoginOnSplash();
  Command::OnReceiveError(result, message);
}

void GetLoadData::OnAbort() { OfferLoginOnSplash(); }

void RegisterLoginCommands() { RegisterCommands<LoginProc, LogOutProc, GetLoadData>(); }

}  // namespace Trovi::API
