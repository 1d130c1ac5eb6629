#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// The run's one T, made on first use on an object of that name which survives scene loads.
template <class T>
Ref<T> RunLongComponent(std::string_view objectName) {
  Ref<T>& slot = PerRun<Ref<T>>();
  if (slot) return slot;
  // Asleep until the slot is filled: woken inside the add, an Awake that reaches the instance would find the slot
  // empty and make another T, and that one another, without end.
  const Ref<SceneObject> object = SceneObject::Create(std::string(objectName));
  object->KeepAcrossScenes();
  object->SetActive(false);
  slot = object->AddComponent<T>();
  object->SetActive(true);
  return slot;
}

// A manager that lives with its scene. Overrides of Awake and OnDestroy call these first.
template <class T>
class MonoSingleton : public Component {
 public:
  // Null before the manager has woken and after it is destroyed.
  static Ref<T> Instance() { return PerRun<Ref<T>>(); }

 protected:
  void Awake() override { PerRun<Ref<T>>() = static_cast<T*>(this); }
  void OnDestroy() override { PerRun<Ref<T>>() = nullptr; }
};

// A manager that is made on first use and kept across scenes.
template <class T>
class MonoDontDestroySingleton : public Component {
 public:
  static Ref<T> Instance() { return IsNull() ? RunLongComponent<T>(ShortTypeName(typeid(T))) : PerRun<Ref<T>>(); }
  // For teardown code, which must not make the manager just to let go of it.
  static bool IsNull() { return !PerRun<Ref<T>>(); }

 protected:
  void OnDestroy() override { PerRun<Ref<T>>() = nullptr; }
};

// A plain object that is made on first use.
template <class T>
class NormalSingleton : public Tracked {
 public:
  static Ref<T> Instance() {
    std::unique_ptr<T>& slot = PerRun<std::unique_ptr<T>>();
    if (!slot) slot = std::make_unique<T>();
    return slot.get();
  }
  static void Destroy() { PerRun<std::unique_ptr<T>>().reset(); }
};

}  // namespace Trovi
