#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Points are screen pixels, y up.
struct PointerEvent {
  Vector2 position;
  Vector2 delta;  // since the last frame
  Vector2 pressPosition;
  Ref<SceneObject> hit;  // the topmost object under the press
};

// A component derives from any of these to hear the pointer. An event goes to the object that was hit, or to its
// nearest ancestor with an enabled handler of that kind (or a press handler that hears while disabled), no further
// than its canvas; every handler there is called.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every down: at the release, or earlier when a drag takes the pointer away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After up, when the pointer is released over the same object and nothing was dragged.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The held pointer left the object, or came back.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  // True for a handler that hears presses while its component is disabled, its object being active.
  virtual bool HearsWhileDisabled() const { return false; }
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Every drag handler above the hit hears the press: a moving list stops here.
  virtual void OnDragPossible(const PointerEvent&) {}
  // Asked once the pointer has moved a little; declining passes the drag outwards, which is how lists nest.
  virtual bool AcceptsDrag(Vector2 /*movement*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  // Each frame in which the pointer moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Hears a drag that ends over its object, from whichever object the drag took.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  // Returning false passes the wheel outwards.
  virtual bool OnWheel(Vector2 notches) = 0;
};

namespace PointerEvents {

// The topmost object that takes the pointer at that point; null over bare 3D.
Ref<SceneObject> ObjectAt(Vector2 screenPoint);
// The object that a tap there would click.
Ref<SceneObject> PressTargetAt(Vector2 screenPoint);
// Every press, before its handlers hear it; the hit may be null.
Event<void(const PointerEvent&)>& OnAnyPress();
// In pixels: a press that moves less than this is still a tap.
float DragThreshold();
void SetDragThreshold(float pixels);

// For the frame loop.
void Dispatch();

}  // namespace PointerEvents
}  // namespace engine
