/*
 * Keeps a number in the scene object's properties and lets a pointer move it along a track. Press,
 * drag and code all end in SetValue, which has the value rounded, clamped and stored, then reports
 * it if the stored number differs.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Value() const { return Object()->Get("value").AsFloat(); }

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  // Compares stored values, not the argument: with whole numbers, 3.2 after 3 stores 3 again and
  // raises nothing.
  if (Value() != before) OnValueChanged(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  if (std::isnan(value)) value = MinValue();  // as 0 of 0 comes out
  if (Object()->Get("wholeNumbers").AsBool()) value = std::round(value);
  Object()->Set("value", Clamp(value, MinValue(), MaxValue()));
}

float Slider::NormalizedValue() const { return InverseLerp(MinValue(), MaxValue(), Value()); }
void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(MinValue(), MaxValue(), fraction)); }
float Slider::MinValue() const { return Object()->Get("minValue").AsFloat(); }
float Slider::MaxValue() const { return Object()->Get("maxValue").AsFloat(1); }

void Slider::SetRange(float minValue, float maxValue) {
  Object()->Set("minValue", minValue);
  Object()->Set("maxValue", std::fmax(minValue, maxValue));
  SetValue(Value());
}

void Slider::SetWholeNumbers(bool whole) {
  Object()->Set("wholeNumbers", whole);
  SetValue(Value());
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // Settled once per press: if not interactable now, the slider refuses the drag and the release
  // raises nothing.
  _held = Interactable();
  if (_held) OnPress();
  Follow(event.position);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  Release();
}

bool Slider::AcceptsDrag(Vector2) const { return _held; }
void Slider::OnDrag(const PointerEvent& event) { Follow(event.position); }

void Slider::OnDisable() {
  Control::OnDisable();
  Release();
}

void Slider::Follow(Vector2 screenPoint) {
  if (!_held || !Interactable()) return;
  const Ref<RectTransform> rect = Object()->Require<RectTransform>();
  const Rect track = rect->LocalRect();
  const float inset = Object()->Get("inset").AsFloat();
  // With a track from -100 to 100 and an inset of 10, the finger's range is -90 to 90, so 45 gives
  // 0.75.
  SetNormalizedValue(InverseLerp(track.x + inset, track.Max().x - inset, rect->ScreenToLocal(screenPoint).x));
}

void Slider::Release() {
  // The flag is cleared before the event, so disabling after a release raises no second one.
  if (std::exchange(_held, false)) OnRelease();
}

}  // namespace engine
