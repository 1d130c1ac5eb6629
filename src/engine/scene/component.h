#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/type_name.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Behaviour attached to a scene object, by a template's `script` property or by SceneObject::AddComponent.
class Component : public Tracked {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // Not yet set in the constructor: set up in Awake.
  Ref<SceneObject> Object() const { return _object; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Shows or hides the whole object.
  void SetActive(bool active) { _object->SetActive(active); }
  // Removes this component, not its object, at the end of the frame.
  void DestroyComponent();

  // The descendant of that name, or its component; throws, naming the template, when there is none.
  Ref<SceneObject> Child(std::string_view name) const { return _object->Child(name); }
  template <class T>
  Ref<T> Child(std::string_view name) const {
    return _object->Child<T>(name);
  }
  template <class T>
  Ref<T> GetComponent() const {
    return _object->GetComponent<T>();
  }

  // Runs the routine up to its first wait. It stops when the object is deactivated or this is destroyed, and does not
  // start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  // Calls `action` after that many scaled seconds; stops as a routine does.
  RoutineHandle After(double seconds, Action action);
  void StopAllRoutines();

 protected:
  // Once: inside instantiation or AddComponent, or at first activation for an inactive object.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once: before the first Update, after every Awake of the same load.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that woke.
  virtual void OnDestroy() {}
  // The app left the foreground (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class SceneObject;
  friend class Lifecycle;

  // Override these freely. They are private because the versions here take the component off that step's list.
  virtual void FixedUpdate() { _wantsFixedUpdate = false; }
  virtual void Update() { _wantsUpdate = false; }
  virtual void LateUpdate() { _wantsLateUpdate = false; }

  Ref<SceneObject> _object;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;  // between OnEnable and OnDisable
  bool _started = false;
  bool _ended = false;
  bool _wantsFixedUpdate = true;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
};

using ComponentFactory = Component* (*)();
void RegisterComponent(std::string name, ComponentFactory factory);

// Lets templates name these classes, without their namespaces, in `script`.
template <class... T>
void RegisterComponents() {
  (RegisterComponent(ShortTypeName(typeid(T)), []() -> Component* { return new T(); }), ...);
}

}  // namespace engine
