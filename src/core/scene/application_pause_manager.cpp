/*
 * Notes when the app is paused and, on a return after ten minutes or more, stops the keep-alive
 * and switches to the splash scene.
 */
#include "core/scene/application_pause_manager.h"

#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"

namespace Trovi {

void ApplicationPauseManager::OnApplicationPause(bool paused) {
  if (paused) return _pauseTime.Leave();
  if (_pauseTime.Return() < RE_FRESH_TIME) return;
  if (auto* keepAlive = TryUse<KeepAlive>()) keepAlive->Stop();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new);
}

}  // namespace Trovi
