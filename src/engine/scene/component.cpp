/*
 * Ties a component's enabled flag and routines to its object's life. Changes of state go through
 * Lifecycle, which decides on the hooks to call.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_run.h"

namespace engine {
namespace {

Routine CallAfter(double seconds, Action action) {
  // The action is a by-value parameter, so it lives in the coroutine across the wait.
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::Component() = default;
Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Without an object yet, as in a constructor, only the flag is recorded.
  if (_object) Lifecycle::Current().Sync(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_ended && _object->ActiveInHierarchy(); }

void Component::DestroyComponent() { Lifecycle::Current().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_ended || !_object->ActiveInHierarchy()) {
    Log::Debug("No routine starts on the inactive " + _object->Path());
    return {};
  }
  // Drops ended routines, or the list would grow with each start.
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return RoutineRun::Start(std::move(routine), _routines);
}

RoutineHandle Component::After(double seconds, Action action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  if (_routines.empty()) return;
  // The list is emptied first, so it is not being walked if stopping a routine changes it.
  for (RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

}  // namespace engine
