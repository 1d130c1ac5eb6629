/*
 * Decides when components wake, start, run and end. Sync compares what a component should be doing
 * with what it does and calls the hooks that close the gap; newly running ones queue for
 * RunStarts, which puts them on the three update lists. Destruction is put off: Doom only notes
 * the victim, and DestroyDoomed ends it later in the frame. Hooks may change the scene at any
 * point, so the loops walk copies and test each Ref before use.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {

Lifecycle& Lifecycle::Current() { return PerRun<Lifecycle>(); }

Lifecycle::List Lifecycle::ComponentsBelow(const SceneObject& subtree) {
  const auto all = subtree.AllComponents([](Component*) { return true; }, SceneObject::Scope::Descendants);
  return {all.begin(), all.end()};
}

void Lifecycle::Sync(SceneObject& subtree) {
  for (const Ref<Component>& component : ComponentsBelow(subtree)) {
    if (component) Sync(*component);
  }
}

void Lifecycle::Sync(Component& component) {
  const auto isActive = [&] { return !component._ended && component._object->ActiveInHierarchy(); };
  if (!component._awake && isActive()) {
    // Set before the hook, so that a Sync from inside Awake does not wake it again.
    component._awake = true;
    Guarded([&] { component.Awake(); });
  }
  // Asked afresh, because Awake may have deactivated or ended the component.
  const bool active = isActive();
  if (!active) component.StopAllRoutines();
  const bool shouldRun = active && component._enabled;
  if (shouldRun == component._running) return;
  component._running = shouldRun;
  // A component switched off and on before its Start is queued twice; RunStarts skips the second
  // entry by `_started`.
  if (shouldRun && !component._started) _toStart.push_back(&component);
  Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
  // A Start may bring more components to life, and they start in this same call.
  while (!_toStart.empty()) {
    for (const Ref<Component>& component : std::exchange(_toStart, {})) {
      if (!component || !component->_running || component->_started) continue;
      component->_started = true;
      for (List* list : {&_fixedUpdates, &_updates, &_lateUpdates}) list->push_back(component);
      Guarded([&] { component->Start(); });
    }
  }
}

void Lifecycle::RunFixedUpdates() { Run(_fixedUpdates, &Component::_wantsFixedUpdate, &Component::FixedUpdate); }
void Lifecycle::RunUpdates() { Run(_updates, &Component::_wantsUpdate, &Component::Update); }
void Lifecycle::RunLateUpdates() { Run(_lateUpdates, &Component::_wantsLateUpdate, &Component::LateUpdate); }

// The lists grow only in RunStarts, so they hold still here.
void Lifecycle::Run(List& list, bool Component::*wanted, void (Component::*step)()) {
  for (const Ref<Component>& entry : list) {
    Component* component = entry;
    // One that an earlier step in this pass has stopped is skipped but keeps its place for when it
    // runs again.
    if (component && component->_running) Guarded([&] { (component->*step)(); });
  }
  // The base version of a step clears its flag, so a component that does not override it leaves
  // the list after one call. Erasing waits until the walk is over.
  std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(entry.Get()->*wanted); });
}

void Lifecycle::AnnouncePause(bool paused) {
  for (const Ref<Component>& component : ComponentsBelow(SceneObject::Root())) {
    // Enabled is not asked for: a disabled component that woke is told as well.
    if (!component || !component->_awake || !component->_object->ActiveInHierarchy()) continue;
    Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::Doom(SceneObject& object) {
  if (!std::exchange(object._doomed, true)) _doomedObjects.push_back(&object);
}

// May note a component twice; by the second entry its Ref is empty and DestroyDoomed passes over
// it.
void Lifecycle::Doom(Component& component) { _doomedComponents.push_back(&component); }

void Lifecycle::DestroyDoomed() {
  // OnDestroy may doom more, so this goes on until both lists stay empty.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    DestroyNow(std::exchange(_doomedObjects, {}));
  }
}

void Lifecycle::ClearScene(bool all) {
  // Hooks may make new objects; the bound stops a pair that keep making each other.
  for (int round = 0; round < 8; ++round) {
    SceneObject::List objects = SceneObject::Root().Children();
    // Kept objects outlive a change of scene, but not the end of the engine, which passes `all`.
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return object->_kept && !all; });
    if (objects.empty()) break;
    DestroyNow(std::move(objects));
    DestroyDoomed();
  }
}

void Lifecycle::End(Component& component) {
  // With `_ended` set, Sync sees the component as inactive: it stops the routines and calls
  // OnDisable, if it was running, before OnDestroy. A second call does nothing.
  if (std::exchange(component._ended, true)) return;
  Sync(component);
  if (component._awake) Guarded([&] { component.OnDestroy(); });
}

// Every hook runs before anything is freed, so that OnDestroy may still use whatever ends along with it.
void Lifecycle::DestroyNow(SceneObject::List objects) {
  std::erase(objects, nullptr);
  for (const Ref<SceneObject>& object : objects) object->_ending = true;
  for (const Ref<SceneObject>& object : objects) Sync(*object);
  for (const Ref<SceneObject>& object : objects) {
    for (const Ref<Component>& component : ComponentsBelow(*object)) End(*component);
  }
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;  // it was below an earlier one
    for (const Ref<Component>& component : ComponentsBelow(*object)) component->EndLife();
    object->Discard();
  }
}

void Lifecycle::DestroyNow(Component& component) {
  End(component);
  component.EndLife();
  auto& siblings = component._object->_components;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& held) { return held.get() == &component; });
  // Taken out of the list first and freed on return, so the destructor runs when the siblings are
  // in order again.
  const std::unique_ptr<Component> removed = std::move(*place);
  siblings.erase(place);
}

}  // namespace engine
