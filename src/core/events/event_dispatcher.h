#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/custom_event.h"
#include "engine/scene/component.h"

namespace Trovi {

struct ListenerOptions {
  int i_priority = 0;  // higher is called earlier; among equals, the later registration
  bool b_isOnce = false;
  bool b_ignoreInvisible = true;  // false also reaches the listener while its object is inactive
};

// One listener of an EventDispatcher.
class EventObj {
 public:
  using Handler = Callback<void(DeliveredEvent)>;

  EventObj(Ref<Component> target, std::string type, Handler handler, int i_priority, bool b_isOnce,
           bool b_ignoreInvisible)
      : _b_isOnce(b_isOnce),
        _b_ignoreInvisible(b_ignoreInvisible),
        _i_priority(i_priority),
        _type(std::move(type)),
        _handler(std::move(handler)),
        _target(std::move(target)) {}

  bool b_isOnce() const { return _b_isOnce; }
  bool b_ignoreInvisible() const { return _b_ignoreInvisible; }
  int i_priority() const { return _i_priority; }
  const std::string& type() const { return _type; }
  const Handler& handler() const { return _handler; }
  const Ref<Component>& target() const { return _target; }

  // The same target, type, handler and ignore flag; priority and the once-only flag do not count.
  bool CompareEventObj(const EventObj& other) const;
  bool CompareEventObjParam(const std::string& otherType, const Handler& otherHandler) const;
  std::string ToString() const;

 private:
  bool _b_isOnce;
  bool _b_ignoreInvisible;
  int _i_priority;
  std::string _type;
  Handler _handler;
  Ref<Component> _target;
};

// Base of components that raise events by type name. A handler is a method of the listening component that takes the
// event, as `const CustomEvent&` or as the payload class it expects, or takes nothing:
//
//   scenes->AddEventListener(SceneController::S_SWITCH_SCENE_EVENT, this, &UIHomePage::OnSceneSwitched);
//
// From inside a handler, removals count at once, while new listeners and new events wait for the dispatch to end.
//
// C++ cannot find a class or a method by its name, so a listener is its component and that method itself rather than a
// scene object and a handler's name: the event reaches that one component, whose class it always knows, also while its
// object is inactive when b_ignoreInvisible is false, and a handler that the component lacks cannot be registered.
//
// There is no IEventDispatcher: these operations are templates over the listener's method, and a template cannot be
// virtual. The lists are members made with the component, so no InitEventDispatch step creates them, and a dispatcher
// enabled again keeps its listeners.
class EventDispatcher : public Component {
 public:
  // Orders two listeners by ascending priority: negative, zero or positive.
  static int Compare(const EventObj& a, const EventObj& b) {
    return (a.i_priority() > b.i_priority()) - (a.i_priority() < b.i_priority());
  }

  template <class Target, class Method>
  void AddEventListener(std::string type, const Target& target, Method handler, ListenerOptions options = {}) {
    Add(EventObj(target, std::move(type), {target, handler}, options.i_priority, options.b_isOnce,
                 options.b_ignoreInvisible));
  }
  // True when there was such a listener.
  template <class Target, class Method>
  bool RemoveEventListener(const std::string& type, const Target& target, Method handler) {
    return Remove(type, {target, handler});
  }
  // Removes every listener on that object, those waiting in the reserve too: a listener registered and let go inside
  // one dispatch would otherwise be added after it.
  bool RemoveEventListenerObj(Ref<SceneObject> target);
  // Removes the listener one frame from now. Each call keeps its own removal: cancelling an earlier one still pending
  // would leave a listener called that its owner had let go.
  template <class Target, class Method>
  void RegisterRemoveEventListener(std::string type, const Target& target, Method handler) {
    RemoveNextFrame(std::move(type), {target, handler});
  }
  template <class Target, class Method>
  bool HasEventListener(const std::string& type, const Target& target, Method handler) const {
    return Has(type, {target, handler});
  }
  bool HasEventListener(const std::string& type) const;

  // True when a listener of its type was met; false too when it has to wait for a running dispatch. It dispatches a
  // copy: a raiser that reuses one record would otherwise rewrite an event still waiting in the queue.
  template <std::derived_from<CustomEvent> E>
  bool DispatchEvent(E event) {
    return Dispatch(std::make_shared<E>(std::move(event)));
  }
  bool DispatchEvent(std::string type) { return DispatchEvent(CustomEvent(std::move(type))); }

  // The listeners, for a log.
  std::string DispAddEventList() const;

 private:
  using Listeners = std::vector<std::shared_ptr<const EventObj>>;

  void Add(EventObj listener);
  bool Remove(const std::string& type, const EventObj::Handler& handler);
  void RemoveNextFrame(std::string type, EventObj::Handler handler);
  bool Has(const std::string& type, const EventObj::Handler& handler) const;
  bool Dispatch(std::shared_ptr<CustomEvent> event);
  bool DeliverToAll(const CustomEvent& event);

  bool b_dispatchingEvent = false;
  Listeners eventList;            // called from the last to the first
  Listeners reserveAddEventList;  // registered during the running dispatch
  std::vector<std::shared_ptr<CustomEvent>> dispatchList;
};

}  // namespace Trovi
