#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

template <class Signature = void()>
class Callback;

// Something to call later, bound to an owner and skipped once that owner is gone.
//
//   {this, &Screen::Changed}           equal to any other callback of the same owner and method
//   {this, [this, id] { Open(id); }}   equal only to its own copies
//   [] { Quit(); }                     captures nothing, so needs no owner
//
// A handler takes either all of the arguments or none.
template <class R, class... Args>
class Callback<R(Args...)> {
  template <class F, class... Self>
  static constexpr bool kFits = std::is_invocable_v<F&, Self..., Args...> || std::is_invocable_v<F&, Self...>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class F>
  Callback(Owner* owner, F handler) : _owner(owner) {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      _target = std::shared_ptr<Target>(new Method<Owner, F>(owner, handler));
    } else {
      _target = std::shared_ptr<Target>(new Function<F>(std::move(handler)));
    }
  }

  template <class Owner, class F>
  Callback(const Ref<Owner>& owner, F handler) : Callback(owner.Get(), std::move(handler)) {}

  template <class F>
  requires((std::is_empty_v<F> || std::is_pointer_v<F>)&&kFits<F>) Callback(F handler)
      : _target(new Function<F>(handler)) {}

  // For a handler whose captures are all values, or outlive it by construction.
  template <class F>
  static Callback Unowned(F handler) {
    Callback callback;
    callback._target = std::shared_ptr<Target>(new Function<F>(std::move(handler)));
    return callback;
  }

  // True while calling it would do something.
  explicit operator bool() const { return _target && !_owner.Ended(); }

  // An empty or orphaned callback does nothing and returns R().
  R operator()(Args... args) const {
    if (!*this) return R();
    const auto target = _target;  // the handler may overwrite or destroy this callback
    return target->Call(std::forward<Args>(args)...);
  }

  // Empties this and returns what it held: `CompleteMsg.Take()(reply)` lets the handler set a new one.
  Callback Take() { return std::exchange(*this, nullptr); }

  bool IsOwnedBy(const Tracked* owner) const { return _owner == Life(owner); }

  bool operator==(const Callback& other) const {
    if (_target == other._target) return true;
    return _target && other._target && _owner == other._owner && _target->Equals(*other._target);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class Owner, class M>
  struct Method final : Target {
    Method(Owner* owner, M method) : owner(owner), method(method) {}
    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<M, Owner*, Args...>) {
        return static_cast<R>((owner->*method)(std::forward<Args>(args)...));
      } else {
        return static_cast<R>((owner->*method)());
      }
    }
    bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const Method*>(&other);
      return same && same->method == method;
    }
    Owner* owner;
    M method;
  };

  template <class F>
  struct Function final : Target {
    explicit Function(F function) : function(std::move(function)) {}
    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }
    bool Equals([[maybe_unused]] const Target& other) const override {
      if constexpr (std::is_pointer_v<F>) {
        const auto* same = dynamic_cast<const Function*>(&other);
        return same && same->function == function;
      }
      return false;
    }
    F function;
  };

  Life _owner;
  std::shared_ptr<Target> _target;
};

using Action = Callback<void()>;

template <class Signature = void()>
class Event;

// A list of callbacks, called in the order they were added. A listener may add or remove listeners, raise the event
// again or destroy it: one removed meanwhile is skipped, one added meanwhile waits for the next time, and one that
// throws is logged and does not keep the others from being called.
template <class... Args>
class Event<void(Args...)> {
 public:
  using Listener = Callback<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  void Add(Listener listener) {
    RemoveIf([](const Listener& held) { return !held; });
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }
  template <class Owner, class F>
  void Add(const Owner& owner, F handler) {
    Add(Listener(owner, std::move(handler)));
  }

  void Remove(const Listener& listener) {
    RemoveIf([&](const Listener& held) { return held == listener; });
  }
  template <class Owner, class F>
  void Remove(const Owner& owner, F method) {
    Remove(Listener(owner, method));
  }
  void RemoveAll(const Tracked* owner) {
    RemoveIf([&](const Listener& held) { return held.IsOwnedBy(owner); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (*listener) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    if (_listeners.empty()) return;
    const auto listeners = _listeners;
    for (const auto& listener : listeners) Guarded([&] { (*listener)(args...); });
  }

 private:
  template <class Test>
  void RemoveIf(Test test) {
    for (size_t i = _listeners.size(); i-- > 0;) {
      if (!test(*_listeners[i])) continue;
      *_listeners[i] = nullptr;  // a dispatch under way still holds the entry
      _listeners.erase(_listeners.begin() + i);
    }
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
