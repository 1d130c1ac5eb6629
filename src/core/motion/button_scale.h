#pragma once

#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace engine {
class BoxCollider;
}

namespace Trovi {

// A pointer event of the event bus: its type and where the pointer was.
struct QuarnoMouseEvent : CustomEvent {
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_DOWN = "mouseDownEvent";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* DOUBLE_CLICK = "doubleClick";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";

  QuarnoMouseEvent(std::string eventType, Vector3 v3_mousePos)
      : CustomEvent(std::move(eventType)), v3_mousePos(v3_mousePos) {}

  Vector3 v3_mousePos;
};

// What the two press-scale components share. A press, or a hover, wobbles the object about its size with a sine that
// dies away, and it settles on the target scale; a hover also widens its box collider. The settings may be given as
// template properties of the same names.
class ButtonScaleBase : public Component {
 public:
  float f_hoverScale = 1;  // relative to the scale at creation
  float f_pressScale = 1;  // absolute
  float f_duration = 0.4f;
  bool b_hoverElastic = true;
  bool b_pressElastic = true;
  bool b_hover = true;
  bool b_press = true;
  float f_elasticScale = 0.1f;  // the wobble, as a share of the scale at creation
  float (*easeFunc)(float, float, float) = nullptr;

  void OnPress(bool isPressed);
  void OnHover(bool isOver);
  // The press effect on demand, whatever the flags say; -1 takes the component's duration or amplitude.
  void OnHoverForce(bool b_exec, float f_signAngMultiRatio, float f_delayTime, float f_tweenDuration,
                    float f_tweenElasticScale);
  Routine ScaleEffect(float f_tScale, bool b_elasticFlag, float f_signAngMultiRatio, float f_delayTime,
                      float f_tweenDuration, float f_tweenElasticScale);
  void Normalized();
  bool EnabledFlag() const { return _enabledFlag; }
  // Cleared, presses and hovers play nothing until it is set again; OnHoverForce still plays.
  void SetEnabledFlag(bool enabled) { _enabledFlag = enabled; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { b_elasticMotionFlag = true; }

 private:
  void Play(float target, bool wobble, float direction, float delay, float duration, float amplitude);

  bool b_elasticMotionFlag = false;
  bool _enabledFlag = false;
  Vector3 v3_normalScale;
  Vector3 v3_colliderSize;
  Ref<BoxCollider> boxCollider;
};

// For an input layer that names its notices OnPress and OnHover; code plays it with OnHoverForce.
class QuarnoButtonScale final : public ButtonScaleBase {};

// Hears the pointer itself: a press plays the effect when b_pressElastic is set.
class QuarnoButtonScaleUGUI final : public ButtonScaleBase, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerClick(const PointerEvent& eventData) override;
};

}  // namespace Trovi
