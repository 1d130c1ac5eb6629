/*
 * Builds scene objects from blueprints, which the backend makes out of templates, and puts them
 * into the tree. A subtree is first made detached, owned by a unique_ptr, then placed, which
 * attaches its visuals, and only then synced by Lifecycle, which wakes what is active. An object
 * made from a template remembers where in it it came from; Clone relies on this to build the
 * template again and to pair the new objects with the old ones.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <map>

#include "engine/base/per_run.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct Factories {
  std::map<std::string, ComponentFactory> byName;
};

}  // namespace

void RegisterComponent(std::string name, ComponentFactory factory) {
  const auto [entry, added] = PerRun<Factories>().byName.emplace(std::move(name), factory);
  // The first factory registered under a name stays. Registering the same one again passes
  // silently.
  if (!added && entry->second != factory) Log::Fault("Two components are registered as " + entry->first);
}

Ref<SceneObject> Templates::Instantiate(std::string_view path, SceneObject& parent) {
  return PlaceAndWake(Make(path), parent);
}

void Templates::InstantiateLater(std::string_view path, Ref<SceneObject> parent,
                                 Callback<void(Ref<SceneObject>)> made) {
  Engine::Current().GetBackend().BuildLater(
      path, Callback<void(std::optional<Blueprint>&)>::Unowned(
                [path = std::string(path), parent, made = std::move(made)](std::optional<Blueprint>& blueprint) {
                  // This runs frames later: the path was copied because the caller's view may be
                  // gone by then, and the parent and the callback are tested only now because
                  // either may have gone meanwhile.
                  if (blueprint && parent && made) made(PlaceAndWake(Make(path, std::move(*blueprint)), *parent));
                }));
}

void Templates::InstantiateScene(std::string_view path) {
  const std::unique_ptr<SceneObject> scene = Make(path);
  if (!scene) return;
  SceneObject::List tops;
  while (scene->ChildCount() > 0) tops.push_back(Place(scene->_children.front()->LeaveParent(), SceneObject::Root()));
  // Waking starts only when all top-level objects are in the tree, so that code run by the first
  // one can already find the others.
  for (const Ref<SceneObject>& top : tops) Lifecycle::Current().Sync(*top);
}

Ref<SceneObject> Templates::Clone(const SceneObject& original, SceneObject& parent) {
  std::unique_ptr<SceneObject> copy = MakeLike(original);
  if (!copy) return nullptr;
  SceneObject* placed = Place(std::move(copy), parent);
  // The state must be copied before the sync, or the copy would wake by the template's active flag
  // instead of the original's.
  CopyState(original, *placed);
  Lifecycle::Current().Sync(*placed);
  return placed;
}

std::unique_ptr<SceneObject> Templates::Make(std::string_view path) {
  std::optional<Blueprint> blueprint = Engine::Current().GetBackend().Build(path);
  return blueprint ? Make(path, std::move(*blueprint)) : nullptr;
}

std::unique_ptr<SceneObject> Templates::Make(std::string_view path, Blueprint blueprint) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
  // name; "ui/Shop" gives "Shop".
  if (blueprint.name.empty()) blueprint.name = path.substr(path.rfind('/') + 1);
  return Make(std::move(blueprint), {std::make_shared<const std::string>(path), {}});
}

std::unique_ptr<SceneObject> Templates::Make(Blueprint blueprint, Origin origin) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(blueprint.name)));
  object->_active = blueprint.active;
  object->_origin = origin;
  object->_visual = std::move(blueprint.visual);
  // The kind is cached for HasKind and read at once, so a blueprint must bring a visual.
  object->_kind = object->_visual->GetKind();
  object->_visual->Bind(*object);
  for (const std::string& name : blueprint.components) AddComponent(*object, name);
  // The object has already stored its own steps; from here on they are extended for its children.
  // The root's steps are empty, and the third child of its second child gets {1, 2}.
  origin.steps.push_back(0);
  for (Blueprint& child : blueprint.children) {
    object->AddChild(Make(std::move(child), origin));
    ++origin.steps.back();
  }
  return object;
}

// An object made in code has no template, so it yields a bare object of the same name. For one
// from inside a template the whole template is built, the part is cut out, and the rest is freed
// on return.
std::unique_ptr<SceneObject> Templates::MakeLike(const SceneObject& original) {
  if (!original._origin.path) return std::unique_ptr<SceneObject>(new SceneObject(original._name));
  std::unique_ptr<SceneObject> whole = Make(*original._origin.path);
  if (!whole || original._origin.steps.empty()) return whole;
  SceneObject* part = whole.get();
  // The steps fit because the tree is newly made and still in the template's order, however the
  // original has been rearranged since.
  for (const int step : original._origin.steps) part = part->_children.at(step).get();
  return part->LeaveParent();
}

void Templates::CopyState(const SceneObject& original, SceneObject& copy) {
  copy._name = original._name;
  copy._active = original._active;
  copy._pose = original._pose;
  // An item made in code got no visual from MakeLike, so it needs one here before the original's
  // changes can be copied onto it.
  if (!copy._visual && original.HasKind(VisualKind::Item)) Engine::Current().GetBackend().GiveRectangle(copy);
  if (copy._visual && original._visual) copy._visual->CopyChangesFrom(*original._visual);
  copy.SyncVisibility();

  SceneObject::List unmatched = copy.Children();
  for (const Ref<SceneObject>& child : original.Children()) {
    // When an object is cloned into itself, the copy is already among its children; following it
    // would copy the copy without end.
    if (child == &copy) continue;
    const auto twin = std::find_if(unmatched.begin(), unmatched.end(), [&](const Ref<SceneObject>& each) {
      // The paths are compared as pointers, and each build of a template makes its own string. A
      // child therefore matches only if it came from the same build as its parent, not from
      // another instance of the same template.
      return child->_origin.path == original._origin.path && each->_origin.steps == child->_origin.steps;
    });
    if (twin != unmatched.end()) {
      CopyState(*child, **twin);
      unmatched.erase(twin);
    } else if (std::unique_ptr<SceneObject> added = MakeLike(*child)) {
      CopyState(*child, *Place(std::move(added), copy));
    }
  }
  // What is left has no counterpart any more: the template makes it, but the original has since
  // lost it.
  for (const Ref<SceneObject>& removed : unmatched) removed->Discard();
}

void Templates::AddComponent(SceneObject& object, const std::string& name) {
  const auto& factories = PerRun<Factories>().byName;
  const auto factory = factories.find(name);
  if (factory == factories.end()) {
    // The object is still made, only without this component.
    Log::Fault(object.Describe() + " names the unregistered component " + name);
    return;
  }
  object.Keep(factory->second());
}

// Leaves the object in the tree but not yet woken; the caller must sync it, after any state it
// still wants to copy.
SceneObject* Templates::Place(std::unique_ptr<SceneObject> object, SceneObject& parent) {
  SceneObject* placed = parent.AddChild(std::move(object));
  placed->AttachVisuals();
  placed->SyncVisibility();
  return placed;
}

Ref<SceneObject> Templates::PlaceAndWake(std::unique_ptr<SceneObject> object, SceneObject& parent) {
  if (!object) return nullptr;
  SceneObject* placed = Place(std::move(object), parent);
  Lifecycle::Current().Sync(*placed);
  return placed;
}

}  // namespace engine
