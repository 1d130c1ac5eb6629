#pragma once

#include <memory>
#include <utility>

#include "engine/base/callback.h"

namespace engine {

// The listeners and callbacks that one holder has handed out, all ended at once: when the holder ends (hold this as a
// member) or early, by End(). Nothing is removed by hand, and nothing it joined need outlive it or be outlived.
//
//   _events.Add(map->OnZoomChanged, this, &NormalState::ChangeZoom);
//   _events.Set(controller->CompleteMsg, this, &NormalState::Completed);
//   _events.End();   // on exit; Add joins again afterwards
//
// An ended listener is skipped from then on, even within a dispatch under way, and its event drops it at its next Add.
// An ended callback stays in its field, doing nothing, until something sets that field again. The event or the field
// itself is never touched once joined, so either may be destroyed first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Adds {owner, handler} to `event` until this ends.
  template <class... Args, class Owner, class F>
  void Add(Event<void(Args...)>& event, const Owner& owner, F handler) {
    event.Add(Bound(Callback<void(Args...)>(owner, std::move(handler))));
  }

  // Sets `callback` to {owner, handler}, which does nothing once this ends.
  template <class R, class... Args, class Owner, class F>
  void Set(Callback<R(Args...)>& callback, const Owner& owner, F handler) {
    callback = Bound(Callback<R(Args...)>(owner, std::move(handler)));
  }

  // Ends everything added or set so far.
  void End() { _life.reset(); }
  bool Active() const { return _life != nullptr; }

 private:
  // The same call, owned also by this subscription's current life.
  template <class R, class... Args>
  Callback<R(Args...)> Bound(Callback<R(Args...)> inner) {
    if (!_life) _life = std::make_unique<Tracked>();
    return {_life.get(), [inner = std::move(inner)](Args... args) { return inner(std::forward<Args>(args)...); }};
  }

  std::unique_ptr<Tracked> _life;
};

}  // namespace engine
