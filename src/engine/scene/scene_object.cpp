/*
 * Keeps the tree of scene objects, in which each object owns its children and components and
 * points back to its parent without owning it. Top-level objects are children of a nameless root,
 * which stands in wherever no parent is given. A change of activity or parent updates the visuals
 * first and then goes to Lifecycle, whose hooks may change the tree again, so that call comes
 * last. Destroy also goes through Lifecycle, whereas Discard removes an object on the spot.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

struct Tree {
  std::unique_ptr<SceneObject> root;
};

SceneObject& OrRoot(const Ref<SceneObject>& parent) { return parent ? *parent : SceneObject::Root(); }

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Components go first, while the object and its children still exist for their destructors to use.
// The children go only after EndLife.
SceneObject::~SceneObject() {
  _components.clear();
  EndLife();
  _children.clear();
}

SceneObject& SceneObject::Root() {
  std::unique_ptr<SceneObject>& root = PerRun<Tree>().root;
  if (!root) root.reset(new SceneObject(""));
  return *root;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  return OrRoot(parent).AddChild(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

Ref<SceneObject> SceneObject::Instantiate(std::string_view path, Ref<SceneObject> parent) {
  return Templates::Instantiate(path, OrRoot(parent));
}

void SceneObject::InstantiateLater(std::string_view path, Ref<SceneObject> parent,
                                   Callback<void(Ref<SceneObject>)> made) {
  Templates::InstantiateLater(path, &OrRoot(parent), std::move(made));
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const { return Templates::Clone(*this, OrRoot(parent)); }

void SceneObject::Destroy() { Lifecycle::Current().Doom(*this); }

void SceneObject::DestroyChildren() {
  // Walks the list itself, so Doom must not take the child out of it at once.
  for (const auto& child : _children) child->Destroy();
}

// The flags sit on the object that is going; those below it find out by asking upwards.
bool SceneObject::IsDoomed() const { return _doomed || _ending || (_parent && _parent->IsDoomed()); }

// Parent() is null for a top-level object, so the root adds no leading slash: "Menu/Button".
std::string SceneObject::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

std::string SceneObject::Describe() const {
  return "\"" + _name + "\"" + (_origin.path ? " of the template " + *_origin.path : "");
}

// An ending object counts as inactive, whatever its own flag says, and so does everything below
// it.
bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* each = this; each; each = each->_parent) {
    if (!each->_active || each->_ending) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  const bool changed = std::exchange(_active, active) != active;
  if (!changed) return;
  SyncVisibility();
  // Under an inactive parent the object stays inactive in effect, so no component needs a hook.
  if (!_parent || _parent->ActiveInHierarchy()) Lifecycle::Current().Sync(*this);
}

// ---- The tree

Ref<SceneObject> SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

// The object becomes the last child of its new parent. With the same parent nothing happens, and
// its place among the siblings stays.
void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
  SceneObject& target = OrRoot(parent);
  if (&target == _parent) return;
  // Without this test the object would end up owning itself through its descendants. It also
  // refuses to move the root, since everything is inside that.
  if (target.IsInside(this)) throw std::logic_error(Describe() + " cannot be put inside itself");
  // Read before the move, because the world pose depends on the old parent.
  const Pose pose = keepWorldPose ? WorldPose() : Pose();
  target.AddChild(LeaveParent());
  AttachVisuals();
  SyncVisibility();
  if (keepWorldPose) SetWorldPose(pose);
  Lifecycle::Current().Sync(*this);
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  return _children.emplace_back(std::move(child)).get();
}

// Hands ownership to the caller; dropping the result destroys the object. It needs a parent, so it
// must not be called on the root.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

void SceneObject::Discard() {
  _active = false;
  SyncVisibility();  // its items last as long as the rest of their template does
  // The returned pointer is dropped, which destroys this object, so nothing may follow this line.
  LeaveParent();
}

// A copy of the list, so callers can change the tree while they go through it.
SceneObject::List SceneObject::Children() const {
  List children;
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

Ref<SceneObject> SceneObject::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(Describe() + " has no child " + std::to_string(index));
  return _children[index].get();
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return std::find_if(siblings.begin(), siblings.end(), [&](auto& each) { return each.get() == this; }) -
         siblings.begin();
}

// `index` is the place after the move: in A, B, C, moving A to 2 gives B, C, A. Values out of
// range go to the nearest end.
void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = _parent->_children;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  std::unique_ptr<SceneObject> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
  if (_visual) _visual->Restack();
}

// The count is one past the last index, and the clamp brings it back.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

// An object counts as inside itself.
bool SceneObject::IsInside(const SceneObject* ancestor) const {
  return this == ancestor || (_parent && _parent->IsInside(ancestor));
}

// ---- Lookup

Ref<SceneObject> SceneObject::FindAnywhere(std::string_view name) { return Root().FindByName(name, true); }
Ref<SceneObject> SceneObject::Find(std::string_view name) const { return FindByName(name, false); }

// Searches depth first, each child before what lies below it. After a slash the rest may lie at
// any depth: "Panel/Title" also finds a Title inside a Header of the Panel. If the rest is not
// found there, the full name is still tried further down.
SceneObject* SceneObject::FindByName(std::string_view name, bool activeOnly) const {
  const size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  for (const auto& child : _children) {
    // Skips the whole subtree, so whatever is found has only active objects between it and the
    // start.
    if (activeOnly && !child->_active) continue;
    SceneObject* found = nullptr;
    if (child->_name == first) {
      found = slash == name.npos ? child.get() : child->FindByName(name.substr(slash + 1), activeOnly);
    }
    if (found || (found = child->FindByName(name, activeOnly))) return found;
  }
  return nullptr;
}

// For children that must exist: unlike Find it throws, so the result is never null. Inactive
// children count too.
Ref<SceneObject> SceneObject::Child(std::string_view name) const {
  const Ref<SceneObject> child = Find(name);
  if (!child) throw std::logic_error(Describe() + " has no child \"" + std::string(name) + "\"");
  return child;
}

// ---- Components

void SceneObject::Keep(Component* component) {
  // Takes ownership of the pointer but runs no hooks; Adopt adds the Sync for that.
  _components.emplace_back(component);
  component->_object = this;
}

Component* SceneObject::Adopt(Component* component) {
  Keep(component);
  Lifecycle::Current().Sync(*component);
  return component;
}

std::vector<Ref<Component>> SceneObject::Components() const {
  std::vector<Ref<Component>> components;
  for (const auto& component : _components) components.push_back(component.get());
  return components;
}

// Tests the object itself before looking further, so its own component wins over those of
// ancestors or descendants. The walk upwards ignores activity.
Component* SceneObject::FirstComponent(TypeTest test, Scope scope) const {
  if (scope == Scope::ActiveDescendants && !_active) return nullptr;
  for (const auto& component : _components) {
    if (test(component.get())) return component.get();
  }
  if (scope == Scope::Self) return nullptr;
  if (scope == Scope::Ancestors) return _parent ? _parent->FirstComponent(test, scope) : nullptr;
  for (const auto& child : _children) {
    if (Component* found = child->FirstComponent(test, scope)) return found;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::AllComponents(TypeTest test, Scope scope) const {
  std::vector<Component*> found;
  // The lambda receives itself as `self`, since it cannot call itself by name. Only
  // ActiveDescendants leaves out inactive subtrees, this object included.
  const auto collect = [&](const auto& self, const SceneObject& object) -> void {
    if (scope == Scope::ActiveDescendants && !object._active) return;
    for (const auto& component : object._components) {
      if (test(component.get())) found.push_back(component.get());
    }
    for (const auto& child : object._children) self(self, *child);
  };
  collect(collect, *this);
  return found;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Describe() + " has no component " + ShortTypeName(type));
}

// ---- The visual

Json SceneObject::Get(std::string_view property) const { return _visual ? _visual->Get(property) : Json(); }

// An object without a visual is reported just like one whose visual refuses the property or value.
void SceneObject::Set(std::string_view property, const Json& value) {
  if (_visual && _visual->Set(property, value)) return;
  Log::Fault(Describe() + " has no property \"" + std::string(property) + "\" that takes this value");
}

// `visual` must not be null. The kind is stored before SyncVisibility, which chooses its rule by
// kind.
void SceneObject::SetVisual(std::unique_ptr<Visual> visual) {
  _visual = std::move(visual);
  _kind = _visual->GetKind();
  _visual->Bind(*this);
  _visual->Attach();
  // A pose set before there was a visual is applied now; a default one needs no call.
  if (_pose != Pose()) SetLocalPose(Pose(_pose));
  SyncVisibility();
}

// True for a Canvas and for the topmost Node of a chain. A Node directly below another Node shares
// its parent's space.
bool SceneObject::StartsOwnSpace() const {
  return HasKind(VisualKind::Canvas) || (HasKind(VisualKind::Node) && !(_parent && _parent->HasKind(VisualKind::Node)));
}

void SceneObject::AttachVisuals() {
  if (_visual) _visual->Attach();
  AttachLooseVisualsBelow();
}

// Attaches only what is unattached, but goes down through attached visuals as well, since loose
// ones may lie below them.
void SceneObject::AttachLooseVisualsBelow() {
  for (const auto& child : _children) {
    if (child->_visual && !child->_visual->IsAttached()) child->_visual->Attach();
    child->AttachLooseVisualsBelow();
  }
}

void SceneObject::SyncVisibility() {
  // No enclosing visual hides one with its own space, so it needs the activity of all its
  // ancestors: an active Canvas below an inactive object must be hidden here. Others need only
  // their own flag.
  if (_visual) _visual->SetVisible(StartsOwnSpace() ? ActiveInHierarchy() : _active);
  SyncOwnSpacesBelow();
}

// Everything else is hidden along with the visual that it is drawn in.
void SceneObject::SyncOwnSpacesBelow() {
  for (const auto& child : _children) {
    // SyncVisibility itself goes on below the child, so both branches reach own spaces nested
    // deeper.
    child->StartsOwnSpace() ? child->SyncVisibility() : child->SyncOwnSpacesBelow();
  }
}

}  // namespace engine
