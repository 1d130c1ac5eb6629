#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace engine {
class Scroller;
}

namespace Trovi {

// Sits beside a scroll view and hands its drags and wheel turns on to the scroll view around it, so that a row
// that scrolls sideways also moves the list it stands in. A kit scroll view brings its own widget, so this is a
// component beside that widget rather than a kind of it; the widget handles each event first.
class UIScrollRectExtand final : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Scroller> ParentScroll;
  Callback<void(const PointerEvent&)> ScrollCallBack;  // after each wheel turn

  // The scroll view beside it decides.
  bool AcceptsDrag(Vector2) const override { return false; }
  void OnBeginDrag(const PointerEvent& eventData) override;
  void OnDrag(const PointerEvent& eventData) override;
  void OnEndDrag(const PointerEvent& eventData) override;
  bool OnWheel(Vector2 notches) override;
};

}  // namespace Trovi
