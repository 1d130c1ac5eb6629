/*
 * Holds a popup back until the main scene has loaded, and blocks that scene's input while an
 * optional second wait lasts.
 */
#include "core/popup/popup_page_manager.h"

#include "core/scene/scene_controller.h"
#include "engine/base/text.h"

namespace Trovi {
namespace {

void BlockMainScene(bool blocked) {
  if (auto* blocker = TryUse<MainSceneBlocker>()) blocker->SetBlocked(blocked);
}

}  // namespace

void PopupPageManager::OnSceneLoaded(const std::string& scene) {
  _completeMainSceneLoading = EqualsIgnoreCase(scene, SceneController::SceneName(SCENE_GENRE::MainScene));
}

Routine PopupPageManager::WaitForMainScene(bool optionalCheck) {
  // Cleared before the first wait, so that an EndRequest left from an earlier run cannot release
  // this one.
  EndRequest = false;
  co_await Until([&] { return _completeMainSceneLoading; });
  BlockMainScene(true);
  if (optionalCheck) co_await Until([&] { return EndRequest; });
  BlockMainScene(false);
}

}  // namespace Trovi
