#include "net/command/ui_progress_bar_popup.h"

#include "engine/scene/time.h"

namespace Trovi {

void UIProgressBarPopUp::Awake() {
  UIPopupBase::Awake();
  _progressTransform = Child(PROGRESS_BAR);
  _rotateSpeed = Object()->Get("rotateSpeed").AsFloat(_rotateSpeed);
}

void UIProgressBarPopUp::Update() {
  const float turn = -_rotateSpeed * static_cast<float>(Time::UnscaledDelta());
  _progressTransform->SetLocalRotation(_progressTransform->LocalRotation() * Quaternion::Euler({0, 0, turn}));
}

bool UIProgressBarPopUp::EscapeClose() {
  Log::Debug("Escape Test name = " + Object()->Name());
  return false;
}

}  // namespace Trovi
