/*
 * Keeps an object's listeners and delivers events to those registered for the event's type. Add
 * sorts the list by ascending priority and DeliverToAll walks it backwards, so it ends with the
 * lowest. While a delivery runs, new events go into a queue that the outermost Dispatch empties
 * before it returns, and new listeners go into a reserve that joins the list once that delivery is
 * over. A queued event can therefore reach a listener registered while the one before it was being
 * delivered.
 */
#include "core/events/event_dispatcher.h"

#include <algorithm>

#include "core/overlay/message_box.h"
#include "engine/base/format.h"
#include "engine/scene/background.h"

namespace Trovi {
namespace {

std::string ClassNameOf(const EventObj& listener) {
  // Dereferencing the target makes typeid give the component's actual class rather than Component;
  // without a target the name is empty.
  return listener.target() ? ShortTypeName(typeid(*listener.target())) : "";
}

void Deliver(const EventObj& listener, const CustomEvent& event) {
  // The event is converted to the handler's payload class inside this call, so for an inactive
  // object a mismatch ends in the catch below, as a message box.
  const auto call = [&] { listener.handler()(DeliveredEvent(event)); };
  if (listener.target()->Object()->ActiveInHierarchy()) return Guarded(call);
  // DeliverToAll has already counted this listener as met, so Dispatch can return true although no
  // handler ran.
  if (listener.b_ignoreInvisible()) return;
  try {
    call();
  } catch (const std::exception& error) {
    ShowMessageBox(Format("EventDispatch>DispatchEvent exception :{0}", error.what()));
  }
}

}  // namespace

bool EventObj::CompareEventObj(const EventObj& other) const {
  return CompareEventObjParam(other._type, other._handler) && _b_ignoreInvisible == other._b_ignoreInvisible;
}

bool EventObj::CompareEventObjParam(const std::string& otherType, const Handler& otherHandler) const {
  return _type == otherType && _handler == otherHandler;
}

// A handler is a bound method and has no name, so the listener's class stands in for it.
std::string EventObj::ToString() const {
  return Format("target:{0} type:{1} handler:{2}", _target ? _target->Object()->Name() : "", _type, ClassNameOf(*this));
}

void EventDispatcher::Add(EventObj listener) {
  const auto added = std::make_shared<const EventObj>(std::move(listener));
  if (b_dispatchingEvent) return reserveAddEventList.push_back(added);

  std::erase_if(eventList, [](const auto& each) { return !each->target(); });
  // A repeated registration is dropped whole: the earlier one keeps its priority and its once-only
  // flag.
  if (std::ranges::any_of(eventList, [&](const auto& each) { return each->CompareEventObj(*added); })) return;
  eventList.push_back(added);
  // Stable, so equals stay in order of registration: priorities 0, 5 and a second 0 become 0, 0,
  // 5, and the backward walk calls the 5, then the second 0, then the first.
  std::ranges::stable_sort(eventList, [](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
}

// The reserve too: a listener registered and let go inside one dispatch would otherwise be added after it.
bool EventDispatcher::Remove(const std::string& type, const EventObj::Handler& handler) {
  const auto matches = [&](const auto& each) { return each->CompareEventObjParam(type, handler); };
  // A sum rather than ||, which would leave the reserve untouched once the list had a match.
  return std::erase_if(eventList, matches) + std::erase_if(reserveAddEventList, matches) > 0;
}

bool EventDispatcher::RemoveEventListenerObj(Ref<SceneObject> target) {
  const auto matches = [&](const auto& each) { return each->target() && each->target()->Object() == target; };
  return std::erase_if(eventList, matches) + std::erase_if(reserveAddEventList, matches) > 0;
}

void EventDispatcher::RemoveNextFrame(std::string type, EventObj::Handler handler) {
  CallNextFrame({this, [this, type = std::move(type), handler = std::move(handler)] { Remove(type, handler); }});
}

// Looks at eventList alone, so a listener still waiting in the reserve is not reported.
bool EventDispatcher::Has(const std::string& type, const EventObj::Handler& handler) const {
  return std::ranges::any_of(eventList, [&](const auto& each) { return each->CompareEventObjParam(type, handler); });
}

bool EventDispatcher::HasEventListener(const std::string& type) const {
  return std::ranges::any_of(eventList, [&](const auto& each) { return each->type() == type; });
}

// If a handler of A raises B and then C, A first reaches the rest of its listeners, then B is
// delivered, then C; whatever B's handlers raise comes after C. The result speaks for A alone.
bool EventDispatcher::Dispatch(std::shared_ptr<CustomEvent> event) {
  if (b_dispatchingEvent) {
    dispatchList.push_back(std::move(event));
    return false;
  }
  event->caller = Object();
  const bool met = DeliverToAll(*event);
  while (!dispatchList.empty()) {
    // Copied and taken out before delivery, since handlers may append to dispatchList meanwhile;
    // the shared pointer keeps the event alive.
    const auto next = dispatchList.front();
    dispatchList.erase(dispatchList.begin());
    next->caller = Object();
    DeliverToAll(*next);
  }
  return met;
}

bool EventDispatcher::DeliverToAll(const CustomEvent& event) {
  b_dispatchingEvent = true;
  bool met = false;
  // Walks a copy, passing over what handlers removed meanwhile: a walk by position over the shrinking list would skip
  // listeners still registered and call others twice.
  for (const auto& listener : Listeners(eventList.rbegin(), eventList.rend())) {
    // The search compares pointers, so a listener removed and registered anew during the walk does
    // not pass for its old entry.
    if (listener->type() != event.type || std::ranges::find(eventList, listener) == eventList.end()) continue;
    met = true;
    if (!listener->target()) continue;
    Deliver(*listener, event);
    // Removing it after the call is early enough: an event that its handler raises waits in the
    // queue and cannot reach this registration again.
    if (listener->b_isOnce()) {
      // Not from the reserve: a handler that has registered itself anew means it.
      std::erase_if(eventList,
                    [&](const auto& each) { return each->CompareEventObjParam(event.type, listener->handler()); });
    }
  }
  b_dispatchingEvent = false;
  eventList.insert(eventList.end(), reserveAddEventList.begin(), reserveAddEventList.end());
  reserveAddEventList.clear();
  return met;
}

std::string EventDispatcher::DispAddEventList() const {
  std::string text = Format("DispAddEventList   count :{0} \n", eventList.size());
  for (size_t i = 0; i < eventList.size(); ++i) text += Format("{0}:{1}\n", i, ClassNameOf(*eventList[i]));
  return text;
}

}  // namespace Trovi
