#pragma once

#include <array>
#include <string>

#include "engine/base/enum_name.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace engine {
class Collider;
}

namespace Trovi {

// Hands each pointer notice of its element to the handler in that notice's slot, and tells double clicks.
class UIEventReciever final : public Component, public PressHandler, public DragHandler, public DropHandler {
 public:
  enum class EVENT_TYPE { ENTER, EXIT, DOWN, UP, DRAG, BEGIN_DRAG, END_DRAG, DROP, CLICK, DOUBLE_CLICK, MAX_TYPE };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_TYPE, ENTER, EXIT, DOWN, UP, DRAG, BEGIN_DRAG, END_DRAG, DROP, CLICK, DOUBLE_CLICK,
                             MAX_TYPE)
  using OnEvent = Callback<void(EVENT_TYPE, const PointerEvent&, const std::string&)>;

  float _doubleClickDelay = 0.5f;
  std::array<OnEvent, static_cast<size_t>(EVENT_TYPE::MAX_TYPE)> EventMsgs;
  std::string ExtraData;

  OnEvent& Slot(EVENT_TYPE type) { return EventMsgs[static_cast<size_t>(type)]; }
  void EventProcess(EVENT_TYPE type, const PointerEvent& eventData);

  void OnPointerDown(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::DOWN, eventData); }
  void OnPointerEnter(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::ENTER, eventData); }
  void OnPointerUp(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::UP, eventData); }
  void OnPointerExit(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::EXIT, eventData); }
  void OnPointerClick(const PointerEvent& eventData) override;
  // It takes a drag only when it has a handler for one, so that a drag begun on a pin or a marker still moves the map
  // or the list under it, which take their drags from these same notices.
  bool AcceptsDrag(Vector2 movement) const override;
  void OnBeginDrag(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::BEGIN_DRAG, eventData); }
  void OnDrag(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::DRAG, eventData); }
  void OnEndDrag(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::END_DRAG, eventData); }
  void OnDrop(const PointerEvent& eventData) override { EventProcess(EVENT_TYPE::DROP, eventData); }

 private:
  void OnDestroy() override;

  float _doubleClickTimer = 0;
  float _clicked = 0;
};

// Tells a double tap of two fingers held far apart: the first finger lifted twice within f_doubleClickChkTime while
// the second stays down, at least f_doubleClickDetectDistanceRatio of the screen's height from it.
class DoubleTouchDetect final : public Component {
 public:
  Action onDoubleClickTouch;
  float f_doubleClickDetectDistanceRatio = 0.8f;
  float f_doubleClickChkTime = 0.3f;

 private:
  void Start() override;
  void Update() override;

  int i_clickCnt = 0;
  float f_clickedTime = 0;
  float f_distanceThreshouldTouches = 0;
};

// The drag threshold grown for a dense screen: max(t, ⌊dpi × t / 160⌋).
int ScaledDragThreshold(int threshold, float dpi);

// Scales the pointer's drag threshold to the screen's density when it starts, so that a tap on a dense screen is not
// taken for a drag.
class CustomEventSystemManager : public Component {
 public:
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}

 private:
  void Start() override;
};

using TriggerEventTrovi = Event<void(Ref<Collider>)>;
using CollisionEventTrovi = Event<void(const Collision&)>;

// Hands on the physics world's notices of the collider on its own object: onTrigger with the other collider when
// one enters its trigger, onCollision with the collision when a touch begins.
class TouchDelegatorTrovi final : public Component {
 public:
  TriggerEventTrovi onTrigger;
  CollisionEventTrovi onCollision;

 private:
  void Awake() override;
  void TriggerEntered(Ref<Collider> other) { onTrigger(other); }
  void CollisionEntered(const Collision& collision) { onCollision(collision); }

  Ref<Collider> m_touchCollider;
};

}  // namespace Trovi
