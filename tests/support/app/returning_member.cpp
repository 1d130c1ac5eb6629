#include "support/app/returning_member.h"

#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "engine/scene/scenes.h"
#include "platform/device_profile.h"
#include "startup/login/login_cache_data.h"

namespace Trovi {

void RememberMember(Sandbox& server, const std::string& id) {
  LoginCacheData::WriteLoginId(server.Member(id)["id"].AsString());
  LoginCacheData::WriteLoginToken(server.OpenSession(Use<DeviceProfile>().deviceId, id)["passwd_token"].AsString());
  GlobalConfig::GetInstance()->SetFirstUsingUser(0);
  for (int overlay = 0; overlay < static_cast<int>(MAIN_TUTORIAL_TYPE::Max); ++overlay) {
    GlobalConfig::GetInstance()->SetTutorialProgress(static_cast<MAIN_TUTORIAL_TYPE>(overlay), 1);
  }
}

Routine StartUpToHome() {
  Scenes::Load("SplashScene_new");
  co_await Until([] {
    return SceneController::GetInstance()->_currentScene() == SceneController::SCENE_GENRE::MainScene &&
           Background::IsIdle();
  });
}

}  // namespace Trovi
