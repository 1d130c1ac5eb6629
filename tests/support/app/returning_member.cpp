#include "support/app/returning_member.h"

#include "app/wiring.h"
#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "main/shell/ui_main_page_manager.h"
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
  UIMainPageManager::FirstLoad() = false;
  StartApp();
  co_await Until([] {
    const auto pages = UIMainPageManager::Instance();
    return pages && pages->PageArray().front() && !SceneController::GetInstance()->IsSwitching();
  });
  // A reply leads to the next request, or to a picture, a frame or two later. Each frame is judged at its end, once
  // every routine of it has had its turn: one that sends the next request after its wait would otherwise be missed.
  constexpr int kQuietFrames = 5;
  for (int quiet = 0; quiet < kQuietFrames; quiet = Background::IsIdle() ? quiet + 1 : 0) {
    co_await NextFrame();
    co_await EndOfFrame();
  }
}

}  // namespace Trovi
