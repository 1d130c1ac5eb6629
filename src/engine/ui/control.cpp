/*
 * Shows a widget as pressed while a finger is on it and it is interactable. The interactable flag
 * and the label live on the item, while _pressed remembers what was last shown.
 */
#include "engine/ui/control.h"

namespace engine {

bool Control::Interactable() const { return Object()->Get("interactable").AsBool(true); }

void Control::SetInteractable(bool interactable) {
  Object()->Set("interactable", interactable);
  // Switched off under a finger, it stops looking pressed at once, without waiting for the pointer
  // to leave.
  if (!interactable) ShowPressed(false);
}

void Control::OnPointerDown(const PointerEvent&) { ShowPressed(Interactable()); }
void Control::OnPointerUp(const PointerEvent&) { ShowPressed(false); }
void Control::OnPointerExit(const PointerEvent&) { ShowPressed(false); }
void Control::OnPointerEnter(const PointerEvent&) { ShowPressed(Interactable()); }
void Control::OnDisable() { ShowPressed(false); }

void Control::ShowPressed(bool pressed) {
  if (pressed == _pressed) return;
  _pressed = pressed;
  // An item without a `pressed` property is left alone.
  if (!Object()->Get("pressed").IsNull()) Object()->Set("pressed", pressed);
}

std::string LabeledControl::Label() const { return Object()->Get("text").AsString(); }
void LabeledControl::SetLabel(std::string_view label) { Object()->Set("text", label); }

}  // namespace engine
