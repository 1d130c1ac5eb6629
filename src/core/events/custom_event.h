#pragma once

#include <concepts>
#include <string>

#include "engine/scene/scene_object.h"
#include "platform/prelude.h"

namespace Trovi {

// What an EventDispatcher delivers. Events with a payload derive from it.
struct CustomEvent {
  explicit CustomEvent(std::string type) : type(std::move(type)) {}
  virtual ~CustomEvent() = default;

  // Lets a raiser keep one record of a kind and raise it again: DispatchEvent(evt.UpdateEvent(type)). A payload event
  // that is raised so gives an UpdateEvent of its own, as this one returns the plain record.
  CustomEvent& UpdateEvent(std::string eventType) {
    type = std::move(eventType);
    return *this;
  }

  std::string type;
  Ref<SceneObject> caller;  // the dispatcher's object, set on delivery
};

// An event on its way into a handler, which gets it as the class it asks for. A wrong class throws.
class DeliveredEvent {
 public:
  explicit DeliveredEvent(const CustomEvent& event) : _event(event) {}

  template <std::derived_from<CustomEvent> E>
  operator const E&() const {
    return dynamic_cast<const E&>(_event);
  }

 private:
  const CustomEvent& _event;
};

}  // namespace Trovi
