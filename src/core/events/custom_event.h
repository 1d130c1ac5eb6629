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
