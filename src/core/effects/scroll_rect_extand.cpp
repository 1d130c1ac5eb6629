#include "core/effects/scroll_rect_extand.h"

#include "engine/scene/input.h"
#include "engine/ui/scroller.h"

namespace Trovi {

void UIScrollRectExtand::OnBeginDrag(const PointerEvent& eventData) {
  if (ParentScroll) ParentScroll->OnBeginDrag(eventData);
}

void UIScrollRectExtand::OnDrag(const PointerEvent& eventData) {
  if (ParentScroll) ParentScroll->OnDrag(eventData);
}

void UIScrollRectExtand::OnEndDrag(const PointerEvent& eventData) {
  if (ParentScroll) ParentScroll->OnEndDrag(eventData);
}

// The scroll view beside it has turned already; false lets the turn go on outwards if it did not.
bool UIScrollRectExtand::OnWheel(Vector2 notches) {
  const bool taken = ParentScroll && ParentScroll->OnWheel(notches);
  if (ScrollCallBack) {
    const Input::Pointer& pointer = Input::Primary();
    ScrollCallBack(PointerEvent{pointer.position, pointer.delta, pointer.position, nullptr});
  }
  return taken;
}

}  // namespace Trovi
