/*
 * Size and pivot are read from and written to the RectVisual behind the object, and the
 * rectangles, points and boxes are worked out from them at each call. Item is the way to that
 * visual. The anchor set by code is the only value kept here, and it matters only when
 * AnchoredPosition is converted to or from the object's local position.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

RectVisual* RectOf(const SceneObject* object) {
  return object ? dynamic_cast<RectVisual*>(object->GetVisual()) : nullptr;
}

// The pivot is the origin: 200 by 100 with pivot (0.5, 0) runs from -100 to 100 across and from 0
// to 100 up.
Rect LocalRectOf(const RectVisual& visual) {
  const Vector2 size = visual.GetSize();
  const Vector2 pivot = visual.GetPivot();
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

}  // namespace

void RectTransform::Awake() { Item(); }

// A plain object is given its rectangle here, on first use; a visual of another kind throws.
RectVisual& RectTransform::Item() const {
  if (Object()->HasKind(VisualKind::Plain)) Engine::Current().GetBackend().GiveRectangle(*Object());
  RectVisual* visual = RectOf(Object());
  if (!visual) throw std::logic_error(Object()->Path() + " is a 3D object and has no rectangle");
  return *visual;
}

Vector2 RectTransform::Size() const { return Item().GetSize(); }
void RectTransform::SetSize(Vector2 size) { Item().SetSize(size); }
Vector2 RectTransform::PreferredSize() const { return Item().GetPreferredSize(); }
Vector2 RectTransform::Pivot() const { return Item().GetPivot(); }
void RectTransform::SetPivot(Vector2 pivot) { Item().SetPivot(pivot); }
void RectTransform::SetBlocksPointer(bool blocks) { Item().SetBlocksPointer(blocks); }

Vector2 RectTransform::Anchor() const {
  if (_anchor) return *_anchor;
  const Json anchor = Object()->Get("anchor");
  return anchor.Size() == 2 ? Vector2(anchor.Items()[0].AsFloat(), anchor.Items()[1].AsFloat()) : Vector2(0.5, 0.5);
}

// Nothing moves: the local position stays, and AnchoredPosition reads differently from now on.
void RectTransform::SetAnchor(Vector2 anchor) { _anchor = anchor; }

Vector2 RectTransform::AnchorPoint() const {
  const RectVisual* parent = RectOf(Object()->Parent());
  if (!parent) return {};
  const Rect rect = LocalRectOf(*parent);
  const Vector2 anchor = Anchor();
  // With a parent of 400 by 200 pivoted at its middle, anchor (1, 0) gives (-200, -100) + (400, 0)
  // = (200, -100).
  return rect.Min() + Vector2(rect.width * anchor.x, rect.height * anchor.y);
}

Vector2 RectTransform::AnchoredPosition() const { return Object()->LocalPosition().XY() - AnchorPoint(); }
void RectTransform::SetAnchoredPosition(Vector2 position) { Object()->SetLocalPosition(position + AnchorPoint()); }

Rect RectTransform::LocalRect() const { return LocalRectOf(Item()); }

Texture::Cover RectTransform::PixelBox() const {
  const Ref<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
  if (!canvas) return {};
  const Vector2 box = Size() * canvas->ScaleFactor();
  // Rounded up so that a picture of this size still covers the box: 33 units at a scale of 1.5 are
  // 49.5 pixels, hence 50.
  return {static_cast<int>(std::ceil(box.x)), static_cast<int>(std::ceil(box.y))};
}

Rect RectTransform::ScreenRect() const {
  const Rect rect = LocalRect();
  const Pose pose = Object()->WorldPose();
  Vector2 low = pose.ToParent(rect.Min()).XY();
  Vector2 high = low;
  // Once the object is turned, any corner can be the outermost, so all four count.
  for (const Vector2 corner : {Vector2(rect.x, rect.Max().y), Vector2(rect.Max().x, rect.y), rect.Max()}) {
    const Vector3 point = pose.ToParent(corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return Object()->WorldToLocal(screenPoint).XY(); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  return LocalRect().Contains(ScreenToLocal(screenPoint));
}

}  // namespace engine
