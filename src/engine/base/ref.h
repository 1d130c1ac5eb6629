#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

// Base of anything that a Ref can point at or that can own a callback or a routine.
class Tracked {
 public:
  Tracked() = default;
  // A copy has a life of its own.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { EndLife(); }

 protected:
  // Makes every Ref to this read as null, ahead of the destructor.
  void EndLife() { *_alive = false; }

 private:
  friend class Life;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Tells whether one Tracked thing still lives. Lives are equal when they are of the same thing.
class Life {
 public:
  Life() = default;
  explicit Life(const Tracked* of) : _alive(of ? of->_alive : nullptr) {}

  bool Alive() const { return _alive && *_alive; }
  // True when there was a thing and it is gone.
  bool Ended() const { return _alive && !*_alive; }
  bool operator==(const Life&) const = default;

 private:
  std::shared_ptr<const bool> _alive;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A pointer that reads as null once its target is destroyed, and throws when a null one is used.
// T may be incomplete where a Ref<T> is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _life(target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.Alive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_life.Alive()) ThrowNullRef(typeid(T*));
    return _target;
  }

  // Null when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  T* _target = nullptr;
  Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
