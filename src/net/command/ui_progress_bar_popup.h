#pragma once

#include <array>

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// Covers the screen while a command or a store purchase is under way. The back key leaves it open.
class UIProgressBarPopUp final : public UIPopupBase {
 public:
  static constexpr char PROGRESS_BAR[] = "ProgressBar_Img";

  bool EscapeClose() override;

  // Degrees a second about each axis; only the third, the screen's, turns the wheel.
  std::array<float, 3> RotateSpeed = {10, 20, 600};

 private:
  void Awake() override;
  void Update() override;

  Ref<SceneObject> _progressTransform;
};

}  // namespace Trovi
