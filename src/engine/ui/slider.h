#pragma once

#include "engine/ui/control.h"

namespace engine {

// A value chosen along a horizontal track.
class Slider : public Control, public DragHandler {
 public:
  // Raised inside the setter, and only by a change.
  Event<void(float)> OnValueChanged;
  // The finger came down, and let go.
  Event<> OnPress;
  Event<> OnRelease;

  float Value() const;
  // Clamped to the range, and rounded for whole numbers.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // From 0 to 1.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  float MinValue() const;
  float MaxValue() const;
  // These bring the value into line, and report it if that changes it.
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool whole);
  bool IsHeld() const { return _held; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool AcceptsDrag(Vector2 movement) const override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void Follow(Vector2 screenPoint);
  void Release();

  bool _held = false;
};

}  // namespace engine
