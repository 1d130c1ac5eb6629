#include "core/scene/application_pause_manager.h"

#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"

namespace Trovi {

void ApplicationPauseManager::OnApplicationPause(bool paused) {
  if (paused) {
    _pauseTime = DateTime::UtcNow();
  } else if (_pauseTime && (DateTime::UtcNow() - *_pauseTime).TotalSeconds() >= RE_FRESH_TIME) {
    if (auto* keepAlive = TryUse<KeepAlive>()) keepAlive->Stop();
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new);
  }
}

}  // namespace Trovi
