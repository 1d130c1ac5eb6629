#include "net/command/ui_progress_bar_popup.h"

#include "engine/scene/time.h"

namespace Trovi {

void UIProgressBarPopUp::Awake() {
  UIPopupBase::Awake();
  _progressTransform = Child(PROGRESS_BAR);
  const Json speeds = Object()->Get("rotateSpeed");
  for (size_t i = 0; i < RotateSpeed.size() && i < speeds.Size(); ++i)
    RotateSpeed[i] = speeds[i].AsFloat(RotateSpeed[i]);
}

void UIProgressBarPopUp::Update() {
  const float turn = -RotateSpeed[2] * static_cast<float>(Time::UnscaledDelta());
  _progressTransform->SetLocalRotation(_progressTransform->LocalRotation() * Quaternion::Euler({0, 0, turn}));
}

// The base writes the popup's name to the log; the back key leaves the busy popup open.
bool UIProgressBarPopUp::EscapeClose() {
  UIPopupBase::EscapeClose();
  return false;
}

}  // namespace Trovi
