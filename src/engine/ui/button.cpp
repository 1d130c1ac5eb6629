/*
 * Turns pointer events into OnPress, OnRelease and OnClick. _held remembers a press that was
 * announced, so that lifting the finger or disabling the button releases it.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Click() {
  if (IsActiveAndEnabled() && Interactable()) OnClick();
}

void Button::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  _held = Interactable();
  if (_held) OnPress();
}

void Button::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  Release();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() {
  Control::OnDisable();
  Release();
}

void Button::Release() {
  // Cleared before the listeners run, so one that disables the button raises no second OnRelease.
  if (std::exchange(_held, false)) OnRelease();
}

}  // namespace engine
