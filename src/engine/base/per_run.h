#pragma once

#include <memory>
#include <typeinfo>

namespace engine {
namespace detail {

// Keeps `value` until the run ends, then empties `slot`.
void KeepForRun(void** slot, std::shared_ptr<void> value);
[[noreturn]] void ThrowNoService(const std::type_info& type);

template <class T>
struct ServiceSlot {
  std::shared_ptr<T> service;
};

}  // namespace detail

// The one T of this run of the app, made on first use and destroyed with the engine. Use it in place of a mutable
// static, so that a test can restart the app inside one process. Main thread only. The slot is the type's: two
// statics of one type, such as two Event<void()>, are one value, so each takes a type of its own.
template <class T>
T& PerRun() {
  static void* slot = nullptr;
  if (!slot) detail::KeepForRun(&slot, std::shared_ptr<T>(new T()));
  return *static_cast<T*>(slot);
}

// Destroys every PerRun value, newest first. The engine calls it as it ends.
void EndRun();

// Connects an interface to its implementation for this run: a phone service, or a lower floor's need of a higher one.
template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
  PerRun<detail::ServiceSlot<Interface>>().service = std::move(service);
}

// Null when nothing provides the interface.
template <class Interface>
Interface* TryUse() {
  return PerRun<detail::ServiceSlot<Interface>>().service.get();
}

// Throws when nothing provides the interface.
template <class Interface>
Interface& Use() {
  Interface* service = TryUse<Interface>();
  if (!service) detail::ThrowNoService(typeid(Interface));
  return *service;
}

}  // namespace engine
