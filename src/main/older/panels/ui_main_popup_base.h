#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace engine {
class Button;
}

namespace Trovi {

// A panel of the older main screen: it zooms in with a dimmed background, and its exit button and the back key close
// it. Its template names "bg" (the dim) and "btn_exit".
class UIMainPopupBase : public Component {
 public:
  static constexpr double kMotionSeconds = 0.5;
  static constexpr char kClickSound[] = "Sounds/Common/NormalClickSnd";

  virtual void LaunchPanel(bool b_show);
  virtual bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);

  bool ShowFlag() const { return b_showFlag; }
  float BackgroundAlpha() const { return f_bgAlpha; }

 protected:
  void Awake() override;
  void Start() override { AddEvent(); }
  virtual void AddEvent();
  virtual void OnStartLaunchPanel();

  void ExitClicked();
  void PlayClick() const;

  Ref<SceneObject> bg;
  Ref<Button> btn_exit;
  float f_bgAlpha = 0.8f;
  bool b_showFlag = false;

 private:
  void Step(float value);
};

// Two panels with nothing of their own.
class UIMainPopupShared final : public UIMainPopupBase {};
class UIMainPopupAddFriend final : public UIMainPopupBase {};

}  // namespace Trovi
