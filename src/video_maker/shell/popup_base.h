#pragma once

#include "core/events/event_dispatcher.h"
#include "core/popup/popup_list_manager.h"
#include "engine/scene/tween.h"

namespace engine {
class Button;
}

namespace Trovi {

class ElasticScaleBase;

// Base of the maker's three popups: they grow in over a dimmed background, hold an entry on the back-key list while
// open, and close by their exit button or the back key. The template names `bg` and `btn_exit`.
class UIMakeVideo_popupBase : public EventDispatcher {
 public:
  static constexpr const char* S_CLOSE_MAKEVIDEO_POPUP_PANEL = "closeMakeVideo_popupPanel";
  static constexpr double kOpenSeconds = 0.5;

  virtual void SetStage() {}
  virtual void LaunchPanel();
  virtual void Reset() {}
  // The exit button's way out: raises "closeMakeVideo_popupPanel".
  virtual void CloseLaunchPanel();
  virtual void AddEvent();
  // The back key's way out: raises no "closeMakeVideo_popupPanel".
  virtual bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey);
  virtual void OnStartLaunchPanel();
  virtual void OnCompleteLaunchPanel();

  bool IsLaunched() const { return b_showFlag; }
  // Whether the popup's own video or sound is playing now.
  virtual bool IsPlayingMedia() const { return false; }

  float f_bgAlpha = 0.95f;
  // Told each time the popup closes, whichever way: the maker shows the camera picture again on it.
  Event<void()> OnPopupClosed;

 protected:
  void Awake() override;
  void Start() override { AddEvent(); }
  CloseCallback CloseEntry() { return {this, &UIMakeVideo_popupBase::ClosePopupPanelFromPopupListManager}; }

  Ref<SceneObject> bg;
  Ref<Button> btn_exit;
  Ref<ElasticScaleBase> elasticScale;  // a bounce on the popup itself, where its template gives it one
  bool b_showFlag = false;

 private:
  void ExitClicked();
  void Grow(float value);
  void Bounce();

  Tween _grow;
};

}  // namespace Trovi
