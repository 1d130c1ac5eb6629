#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Base of the widgets that a finger works. It drives the item's `pressed` and `interactable`.
class Control : public Component, public PressHandler {
 public:
  bool Interactable() const;
  // One that is not looks disabled and ignores the pointer, but still stops it.
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);

  bool _pressed = false;
};

// A control with a caption: the item's `text`.
class LabeledControl : public Control {
 public:
  std::string Label() const;
  void SetLabel(std::string_view label);
};

}  // namespace engine
