#pragma once

#include "engine/ui/control.h"

namespace engine {

// Anything that is tapped: the kit's buttons, rows and TapArea.
class Button : public LabeledControl {
 public:
  Event<> OnClick;
  // For holding. OnRelease follows every OnPress, and comes before OnClick.
  Event<> OnPress;
  Event<> OnRelease;

  // As a tap would: nothing happens unless it is active and interactable.
  void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void Release();

  bool _held = false;
};

}  // namespace engine
