/*
 * Finds scene objects by path, name or tag, attaches handlers to controls, and measures text. The
 * recursive searches pass the caller's container down and only add to it. The two listener
 * functions find their controls through GetChildObject, which asks DirectChild at each level
 * before it goes deeper.
 */
#include <algorithm>

#include "core/util/util.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Trovi::Util {

Ref<SceneObject> DirectChild(Ref<SceneObject> parent, std::string_view path) {
  for (const std::string& name : Split(path, '/')) {
    // Held in a local so that find and end work on one list, which must still exist when parent
    // changes below.
    const SceneObject::List children = parent->Children();
    const auto child = std::ranges::find(children, name, [](const auto& object) { return object->Name(); });
    if (child == children.end()) return nullptr;
    parent = *child;
  }
  return parent;
}

void GetAllChildTransform(Ref<SceneObject> trans, std::string_view name, SceneObject::List& objectList) {
  for (const auto& child : trans->Children()) {
    if (child->Name() == name) objectList.push_back(child);
    GetAllChildTransform(child, name, objectList);
  }
}

void GetTagChildObject(Ref<SceneObject> trans, std::string_view tag,
                       std::map<std::string, Ref<SceneObject>>& transformList) {
  for (const auto& child : trans->Children()) {
    // Descendants go in first and try_emplace keeps the entry that is there, so a tagged object
    // wins over its own ancestor of the same name.
    GetTagChildObject(child, tag, transformList);
    if (child->Get("tag") == Json(tag)) transformList.try_emplace(child->Name(), child);
  }
}

void SetParentWithReset(Ref<SceneObject> parent, Ref<SceneObject> t) {
  t->SetParent(parent);
  // Reset after the move, so that the pose is counted from the new parent.
  t->SetLocalPose({});
}

std::vector<Ref<Button>> AddButtonListener(Ref<SceneObject> parent, const std::vector<std::string>& names,
                                           Callback<void(const std::string&)> ButtonClick) {
  std::vector<Ref<Button>> buttons;
  for (const std::string& name : names) {
    const Ref<Button> button = buttons.emplace_back(GetChildObject<Button>(parent, name));
    // The handler gets the object's own name, not the entry of `names`: for the path "A/B" it is
    // "B".
    if (button) button->OnClick.Add(parent, [ButtonClick, own = button->Object()->Name()] { ButtonClick(own); });
  }
  return buttons;
}

std::vector<Ref<Toggle>> AddToggleListener(Ref<SceneObject> parent, const std::vector<std::string>& names,
                                           Callback<void(int)> ToggleChanged) {
  std::vector<Ref<Toggle>> toggles;
  for (int index = 0; index < std::ssize(names); ++index) {
    const Ref<Toggle> toggle = toggles.emplace_back(GetChildObject<Toggle>(parent, names[index]));
    // The index is the place in `names` even when earlier controls are missing: with no "a" in
    // {"a", "b"}, "b" still reports 1.
    if (toggle) toggle->OnValueChanged.Add(parent, [ToggleChanged, index] { ToggleChanged(index); });
  }
  return toggles;
}

// The element itself lays the message out: an estimate from line widths falls short wherever words wrap early, and
// the box would clip the rows it missed.
Vector2 GetTextSize(Ref<Text> text, std::string_view message) {
  const auto measure = [&] {
    return Vector2(text->Object()->Require<RectTransform>()->Size().x, text->PreferredHeight());
  };
  const std::string shown = text->Value();
  if (shown == message) return measure();

  // Read before the message goes in, since it decides which setter puts the shown text back.
  const bool wasPlain = text->Object()->Get("markup").AsString().empty();
  text->SetText(message);
  // Must come before the old text is restored, as the height is that of the text the element
  // holds.
  const Vector2 size = measure();
  wasPlain ? text->SetPlainText(shown) : text->SetText(shown);
  return size;
}

}  // namespace Trovi::Util
