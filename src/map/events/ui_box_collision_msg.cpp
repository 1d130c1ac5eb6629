/*
 * Each frame it gathers the active objects of the configured name below the parent and compares
 * their screen rectangles with its own. The set of those that overlapped last time is kept, so the
 * callback runs only when an overlap begins.
 */
#include "map/events/ui_box_collision_msg.h"

#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

// Edges that merely touch do not count: spans 0 to 10 and 10 to 20 fail on 10 < 10.
bool Intersect(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void CollectNamed(const SceneObject& root, std::string_view name, std::vector<Ref<SceneObject>>& found) {
  for (const auto& child : root.Children()) {
    // An inactive object hides everything below it from the search.
    if (!child->ActiveSelf()) continue;
    if (child->Name() == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

}  // namespace

std::vector<Ref<SceneObject>> UIBoxCollisionMsg::Colliders() const {
  std::vector<Ref<SceneObject>> found;
  const auto parent = Object()->Parent();
  if (parent) CollectNamed(*parent, Object()->Get("colliderName").AsString("Collider"), found);
  return found;
}

bool UIBoxCollisionMsg::Overlaps(const SceneObject& collider) const {
  const auto area = GetComponent<RectTransform>();
  const auto rect = collider.GetComponent<RectTransform>();
  return area && rect && Intersect(area->ScreenRect(), rect->ScreenRect());
}

// Contacts are tested after the layouts and the lists have moved in this frame.
void UIBoxCollisionMsg::LateUpdate() {
  std::set<const SceneObject*> inside;
  std::vector<Ref<SceneObject>> entered;
  for (const auto& collider : Colliders()) {
    if (!Overlaps(*collider)) continue;
    inside.insert(collider.Get());
    if (!_inside.contains(collider.Get())) entered.push_back(collider);
  }
  // The new set is stored before any callback runs, and a collider that leaves and returns is
  // reported again.
  _inside = std::move(inside);
  for (const auto& collider : entered) {
    if (collider) TriggerEnterCallBack(collider);
  }
}

}  // namespace Trovi
