#pragma once

#include <string>

#include "core/events/event_dispatcher.h"

namespace Trovi {

// Raises a press and a release as events.
class MouseEventDispatcher final : public EventDispatcher {
 public:
  static constexpr char S_ON_MOUSE_DOWN[] = "onMouseDown";
  static constexpr char S_ON_MOUSE_UP[] = "onMouseUp";

  void OnPress(bool b_pressFlag) { DispatchEvent(b_pressFlag ? S_ON_MOUSE_DOWN : S_ON_MOUSE_UP); }
};

struct AnimationListenerEvent : CustomEvent {
  AnimationListenerEvent(std::string type, std::string eventName)
      : CustomEvent(std::move(type)), s_eventName(std::move(eventName)) {}

  std::string s_eventName;
};

// Raises the events placed on an animation clip. A clip event named "OnTriggerAnimationEvent" of the animator on the
// same object reaches it, with the event's text as the event's name.
class AnimationEventListener final : public EventDispatcher {
 public:
  static constexpr char S_DISPATCH_EVENT[] = "AnimationEventListenerDispatch";

  void OnTriggerAnimationEvent(const std::string& s_event) {
    DispatchEvent(AnimationListenerEvent(S_DISPATCH_EVENT, s_event));
  }

 private:
  void Awake() override;
};

}  // namespace Trovi
