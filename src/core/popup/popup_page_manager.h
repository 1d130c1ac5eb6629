#pragma once

#include <string>

#include "core/popup/ui_popup_manager.h"

namespace Trovi {

// The main scene's input-blocking image.
class MainSceneBlocker {
 public:
  virtual ~MainSceneBlocker() = default;
  virtual void SetBlocked(bool blocked) = 0;
};

// Opens a popup once the main scene has loaded. Whoever uses it subscribes OnSceneLoaded to Scenes::OnLoaded.
class PopupPageManager final : public MonoDontDestroySingleton<PopupPageManager> {
 public:
  void OnSceneLoaded(const std::string& scene);

  // Start it on this manager. With optionalCheck the scene is blocked, and the popup held back, until EndRequest.
  template <class T>
  Routine ShowPopUp(bool optionalCheck) {
    co_await WaitForMainScene(optionalCheck);
    ShowPopup<T>();
  }

  // Does nothing.
  template <class T>
  void ShowAtMainScene(bool /*optionalCheck*/) {}

  bool EndRequest = false;

 private:
  Routine WaitForMainScene(bool optionalCheck);

  bool _completeMainSceneLoading = false;
};

}  // namespace Trovi
