/*
 * Works out how long the content is, and how far to scroll to show a descendant. A fixed length of
 * zero or more wins, then `wantedLength`, then the preferred size along the axis.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

double ScrollView::ContentLength() const {
  const double fixed = Object()->Get("fixedLength").AsDouble(-1);
  const Vector2 wanted = Object()->Require<RectTransform>()->PreferredSize();  // which also brings layouts up to date
  return fixed >= 0 ? fixed : Object()->Get("wantedLength").AsDouble(IsHorizontal() ? wanted.x : wanted.y);
}

void ScrollView::SetContentLength(double length) { Object()->Set("fixedLength", length); }

void ScrollView::Reveal(Ref<SceneObject> object, double seconds) {
  const Rect view = Object()->Require<RectTransform>()->LocalRect();
  const Rect own = object->Require<RectTransform>()->LocalRect();
  const Vector3 low = Object()->WorldToLocal(object->LocalToWorld(own.Min()));
  const Vector3 high = Object()->WorldToLocal(object->LocalToWorld(own.Max()));
  // With y up, vertical distances are taken downwards from the view's top edge.
  const double start = IsHorizontal() ? low.x - view.x : view.Max().y - high.y;
  const double end = IsHorizontal() ? high.x - view.x : view.Max().y - low.y;
  // In a view of 300, an item from 350 to 400 moves it by 100; one from 50 to 450 does not fit, so
  // its start wins and it moves by 50.
  GlideTo(ScrollPosition() + std::min(start, std::max(0.0, end - ViewLength())), seconds);
}

}  // namespace engine
