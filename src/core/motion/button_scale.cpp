#include "core/motion/button_scale.h"

#include <cmath>
#include <numbers>

#include "core/util/utils.h"
#include "engine/scene/time.h"
#include "engine/world/collider.h"

namespace Trovi {

void ButtonScaleBase::Awake() {
  const SceneObject& object = *Object();
  f_hoverScale = object.Get("f_hoverScale").AsFloat(f_hoverScale);
  f_pressScale = object.Get("f_pressScale").AsFloat(f_pressScale);
  f_duration = object.Get("f_duration").AsFloat(f_duration);
  b_hoverElastic = object.Get("b_hoverElastic").AsBool(b_hoverElastic);
  b_pressElastic = object.Get("b_pressElastic").AsBool(b_pressElastic);
  b_hover = object.Get("b_hover").AsBool(b_hover);
  b_press = object.Get("b_press").AsBool(b_press);
  f_elasticScale = object.Get("f_elasticScale").AsFloat(f_elasticScale);
  v3_normalScale = object.LocalScale();
  boxCollider = object.GetComponent<BoxCollider>();
  if (boxCollider) v3_colliderSize = boxCollider->Covered().size;
}

void ButtonScaleBase::Start() {
  easeFunc = Utils::linear;
  _enabledFlag = true;
  b_elasticMotionFlag = true;
}

void ButtonScaleBase::OnPress(bool isPressed) {
  if (!_enabledFlag || !isPressed || !b_press || !b_elasticMotionFlag) return;
  Play(f_pressScale, b_pressElastic, 1, 0, -1, -1);
}

void ButtonScaleBase::OnHover(bool isOver) {
  if (!_enabledFlag || !isOver || !b_hover) return;
  if (boxCollider) {
    const float widen = b_hoverElastic ? f_elasticScale : 0;
    boxCollider->Center = boxCollider->Covered().center;  // a sprite's box keeps its place once it has a size
    boxCollider->Size = v3_colliderSize * f_hoverScale + Vector3::One() * widen;
  }
  if (b_elasticMotionFlag) Play(f_hoverScale * v3_normalScale.x, b_hoverElastic, 1, 0, -1, -1);
}

void ButtonScaleBase::OnHoverForce(bool exec, float direction, float delay, float duration, float amplitude) {
  StopAllRoutines();
  if (exec && Object()->ActiveInHierarchy()) Play(f_pressScale, b_pressElastic, direction, delay, duration, amplitude);
}

void ButtonScaleBase::Play(float target, bool wobble, float direction, float delay, float duration, float amplitude) {
  StopAllRoutines();
  StartRoutine(ScaleEffect(target, wobble, direction, delay, duration, amplitude));
}

void ButtonScaleBase::Normalized() { Object()->SetLocalScale(v3_normalScale); }

// The wobble swings about the scale at creation, dying away in a straight line, and takes the target only at its end.
Routine ButtonScaleBase::ScaleEffect(float target, bool wobble, float direction, float delay, float duration,
                                     float amplitudeShare) {
  if (delay > 0) co_await Seconds(delay);
  b_elasticMotionFlag = false;
  const float s0 = v3_normalScale.x;
  if (amplitudeShare == -1) amplitudeShare = f_elasticScale;
  float amplitude = s0 * amplitudeShare;
  if (duration == -1) duration = f_duration;
  float angle = 0;
  const float speed = direction * 4 * std::numbers::pi_v<float> / duration;
  if (!easeFunc) easeFunc = Utils::linear;
  const double began = Time::Now();
  while (true) {
    // A duration of 0 ends at once: divided by it, the first frame's 0 would give a scale that is not a number.
    const auto t = duration > 0 ? static_cast<float>((Time::Now() - began) / duration) : 1.f;
    if (t >= 1) break;
    Vector3 scale = Vector3::One() * easeFunc(s0, target, t);
    if (wobble) {
      scale = v3_normalScale + Vector3::One() * (amplitude * std::sin(angle));
      angle += speed * static_cast<float>(Time::Delta());
      amplitude = s0 * amplitudeShare * (1 - t);
    }
    Object()->SetLocalScale(scale);
    co_await NextFrame();
  }
  Object()->SetLocalScale(target);
  b_elasticMotionFlag = true;
}

// Only the primary pointer presses and clicks, so these need not ask which button it was.
void QuarnoButtonScaleUGUI::OnPointerDown(const PointerEvent&) {
  if (b_pressElastic && Enabled()) OnPress(true);
}

// A release changes nothing, so without the press wobble a click shows nothing either.
void QuarnoButtonScaleUGUI::OnPointerClick(const PointerEvent&) {
  if (!b_pressElastic && Enabled()) OnPress(false);
}

}  // namespace Trovi
