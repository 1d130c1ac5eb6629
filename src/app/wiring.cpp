/*
 * Puts the app together at its start. ConnectApp registers the modules and API commands and ties
 * some interfaces to their implementations; StartApp then loads the first scene, so it has to be
 * called second.
 */
#include "app/wiring.h"

#include "api/families.h"
#include "api/net_senders.h"
#include "ar_games/module.h"
#include "ar_hunt/module.h"
#include "core/module.h"
#include "core/popup/popup_list_manager.h"
#include "core/scene/application_pause_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "engine/media/video_player.h"
#include "engine/qt/qt_speaker.h"
#include "engine/scene/scenes.h"
#include "feed/module.h"
#include "main/module.h"
#include "map/module.h"
#include "net/command/ping_check.h"
#include "net/module.h"
#include "shop/module.h"
#include "social/module.h"
#include "startup/module.h"
#include "video_maker/module.h"
#include "wallet/module.h"

namespace Trovi {
namespace {

// Lets code that knows only the KeepAlive interface stop the ping check, without depending on its
// manager.
class PingKeepAlive final : public KeepAlive {
  void Stop() override { PingCheckManager::Instance()->DeInit(); }
};

// Makes one shared Implementation, which needs a default constructor and has to derive from
// Interface, and provides it under the interface's type.
template <class Interface, class Implementation>
void Connect() {
  Provide<Interface>(std::make_shared<Implementation>());
}

}  // namespace

void ConnectApp() {
  // A player whose sound output waits for a device that is not there never moves past its first picture.
  VideoPlayer::SetOptions({.audioOutputs = MayHaveSound() ? VideoPlayer::Options().audioOutputs : "null"});
  RegisterCoreModule();
  RegisterNetModule();
  API::RegisterAllCommands();
  RegisterStartupModule();
  RegisterArHuntModule();
  RegisterArGamesModule();
  RegisterMapModule();
  RegisterMainModule();
  RegisterShopModule();
  RegisterWalletModule();
  RegisterFeedModule();
  RegisterSocialModule();
  RegisterVideoMakerModule();

  Connect<KeepAlive, PingKeepAlive>();
  Connect<AppLogSender, API::SaveAppLogSender>();
  Connect<LogOutSender, API::LogOutProcSender>();
}

void StartApp() {
  // The result is dropped: the call is made for its effect alone, ahead of the first scene.
  PopupListManager::GetInstance();
  Scenes::Load(SceneController::SceneName(SCENE_GENRE::SplashScene_new));
}

}  // namespace Trovi
