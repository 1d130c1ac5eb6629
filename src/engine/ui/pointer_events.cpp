/*
 * Turns the state of the primary pointer into calls on handler components. Each Dispatch feeds one
 * Gesture, which finds the object under a press, chooses a press target and perhaps a drag target
 * by walking outwards through the parents, and remembers both until the release. Ask reaches the
 * handlers of one object and AskOutwards looks for the nearest object that says yes. Wheel
 * movement takes the same walk but needs no press.
 */
#include "engine/ui/pointer_events.h"

#include <type_traits>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

Ref<SceneObject> Outwards(const Ref<SceneObject>& object) {
  // The canvas itself is still asked; the walk ends after it.
  return !object || object->HasKind(VisualKind::Canvas) ? nullptr : object->Parent();
}

template <class Handler>
bool Hears(const Component& component, const Handler& handler) {
  if (component.IsActiveAndEnabled()) return true;
  // Only press handlers may hear while disabled, and even then the object must be active in the
  // hierarchy.
  if constexpr (std::is_same_v<Handler, PressHandler>) {
    return handler.HearsWhileDisabled() && component.Object()->ActiveInHierarchy();
  }
  return false;
}

// Calls `tell` for each Handler on the object that hears, and returns whether any said yes.
template <class Handler, class Tell>
bool Ask(const Ref<SceneObject>& object, Tell tell) {
  if (!object) return false;
  bool yes = false;
  for (const Ref<Component>& component : object->Components()) {
    // A cross-cast: handler interfaces are not derived from Component, so the component's real
    // type decides.
    auto* handler = dynamic_cast<Handler*>(component.Get());
    // No early exit: the remaining handlers on the object are called even after one has said yes.
    if (handler && Hears(*component, *handler)) Guarded([&] { yes |= tell(*handler); });
  }
  return yes;
}

// The first object, from `start` outwards, with a Handler that says yes.
template <class Handler, class Tell>
Ref<SceneObject> AskOutwards(Ref<SceneObject> start, Tell tell) {
  while (start && !Ask<Handler>(start, tell)) start = Outwards(start);
  return start;
}

template <class Handler>
bool Yes(Handler&) {
  return true;
}

Ref<SceneObject> PressTarget(const Ref<SceneObject>& hit) { return AskOutwards<PressHandler>(hit, Yes<PressHandler>); }

// One press of the pointer, from down to up.
class Gesture {
 public:
  Event<void(const PointerEvent&)> anyPress;
  float dragThreshold = 8;

  void Follow(const Input::Pointer& pointer) {
    _event.position = pointer.position;
    _event.delta = pointer.delta;
    if (pointer.pressed) return Begin();
    if ((pointer.held || pointer.released) && pointer.delta != Vector2()) Move();
    if (pointer.released) End();
  }

 private:
  void Begin() {
    _event.pressPosition = _event.position;
    _event.hit = PointerEvents::ObjectAt(_event.position);
    _inside = true;
    anyPress(_event);
    // Goes to all ancestors up to the canvas, not just to the one that may later take the drag.
    for (Ref<SceneObject> each = _event.hit; each; each = Outwards(each)) Send(each, &DragHandler::OnDragPossible);
    _pressed = PressTarget(_event.hit);
    Send(_pressed, &PressHandler::OnPointerDown);
  }

  void Move() {
    if (!_dragged) TryToDrag();
    Send(_dragged, &DragHandler::OnDrag);
    // Compares with the last known state, so enter and exit are sent only on a change.
    if (_pressed && IsOverPressed() != _inside) {
      _inside = !_inside;
      Send(_pressed, _inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit);
    }
  }

  void TryToDrag() {
    // Measured from the press, not from the last frame, so slow movement adds up. With a threshold
    // of 8, an offset of (6, 6) is about 8.5 and counts, while (5, 6) is about 7.8 and does not.
    // If every handler declines, they are asked again on the next move.
    const Vector2 movement = _event.position - _event.pressPosition;
    if (movement.Length() < dragThreshold) return;
    _dragged = AskOutwards<DragHandler>(_event.hit, [&](DragHandler& each) { return each.AcceptsDrag(movement); });
    if (!_dragged) return;
    // A drag taken by another object, such as a list around a button, ends the press with an up
    // and no click. If the same object takes both, its up waits for the release.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp);
    Send(_dragged, &DragHandler::OnBeginDrag);
  }

  void End() {
    // Decided before any handler runs, because OnPointerUp may move or hide what lies under the
    // pointer.
    const bool clicked = _pressed && !_dragged && IsOverPressed();
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    Send(pressed, &PressHandler::OnPointerUp);
    if (clicked) Send(pressed, &PressHandler::OnPointerClick);
    // The drop target is sought under the release point, not the press, and hears OnDrop before
    // the dragged object hears OnEndDrag.
    if (_dragged)
      Send(AskOutwards<DropHandler>(PointerEvents::ObjectAt(_event.position), Yes<DropHandler>), &DropHandler::OnDrop);
    Send(std::exchange(_dragged, nullptr), &DragHandler::OnEndDrag);
  }

  // Compares press targets rather than the objects hit, so moving from a button's label to its
  // icon still counts as being over the button.
  bool IsOverPressed() const { return PointerEvents::PressTargetAt(_event.position) == _pressed; }

  template <class Handler>
  void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&)) const {
    // A null object is ignored by Ask, so callers need not check whether there is a target.
    Ask<Handler>(object, [&](Handler& handler) {
      (handler.*method)(_event);
      return true;
    });
  }

  PointerEvent _event;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _dragged;
  bool _inside = false;
};

}  // namespace

Ref<SceneObject> PointerEvents::ObjectAt(Vector2 screenPoint) {
  return Engine::Current().GetBackend().ObjectAt(screenPoint);
}

Ref<SceneObject> PointerEvents::PressTargetAt(Vector2 screenPoint) { return PressTarget(ObjectAt(screenPoint)); }

Event<void(const PointerEvent&)>& PointerEvents::OnAnyPress() { return PerRun<Gesture>().anyPress; }
float PointerEvents::DragThreshold() { return PerRun<Gesture>().dragThreshold; }
void PointerEvents::SetDragThreshold(float pixels) { PerRun<Gesture>().dragThreshold = pixels; }

void PointerEvents::Dispatch() {
  PerRun<Gesture>().Follow(Input::Primary());
  if (const Vector2 notches = Input::Wheel(); notches != Vector2()) {
    AskOutwards<WheelHandler>(ObjectAt(Input::Primary().position),
                              [&](WheelHandler& each) { return each.OnWheel(notches); });
  }
}

}  // namespace engine
