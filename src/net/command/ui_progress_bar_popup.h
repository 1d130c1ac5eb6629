#pragma once

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// Covers the screen while a command or a store purchase is under way. The back key leaves it open.
class UIProgressBarPopUp final : public UIPopupBase {
 public:
  static constexpr char PROGRESS_BAR[] = "ProgressBar_Img";

  bool EscapeClose() override;

 private:
  void Awake() override;
  void Update() override;

  Ref<SceneObject> _progressTransform;
  float _rotateSpeed = 600;  // degrees a second, clockwise
};

}  // namespace Trovi
