#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace engine {

class Component;
class Visual;
enum class VisualKind;

// A named node of the scene tree, carrying components. The tree owns it; hold it by Ref.
//
// 2D and 3D objects share the tree. World space is screen pixels (y up) under a canvas, and 3D space elsewhere.
class SceneObject final : public Tracked {
 public:
  using List = std::vector<Ref<SceneObject>>;

  // An empty object; without a parent it belongs to the current scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  // Makes an object for each named item of the template assets/<path>.qml and wakes the active ones. The root is
  // named after the file unless it names itself. Null, after logging a fault, when the template is missing or wrong.
  static Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr);
  // Makes the template a slice of each frame at a time, for what is wanted soon but not now, then places it as
  // Instantiate does. Nothing is made once `made`'s owner or the parent has gone.
  static void InstantiateLater(std::string_view path, Ref<SceneObject> parent, Callback<void(Ref<SceneObject>)> made);
  // The first active object of that name, or component of that type, anywhere.
  static Ref<SceneObject> FindAnywhere(std::string_view name);
  template <class T>
  static Ref<T> FindAnywhere() {
    return Cast<T>(Root().FirstComponent(&Is<T>, Scope::ActiveDescendants));
  }
  template <class T>
  static std::vector<Ref<T>> FindAllAnywhere() {
    return Root().GetComponentsInChildren<T>(false);
  }
  // The parent of all top-level objects, although their Parent() reads as null.
  static SceneObject& Root();

  ~SceneObject() override;

  // A copy of this subtree as its template makes it, with the poses, activity and properties that code has set since;
  // components start afresh. It builds the whole template again, so give a repeated cell a template of its own.
  Ref<SceneObject> Clone(Ref<SceneObject> parent) const;
  // At the end of the frame, with all descendants.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const;
  // Lets a top-level object survive scene loads.
  void KeepAcrossScenes() { _kept = true; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "UINoticePopUp/Panel/Ok_Btn"
  std::string Path() const;

  bool ActiveSelf() const { return _active; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // The tree.

  Ref<SceneObject> Parent() const;
  void SetParent(Ref<SceneObject> parent, bool keepWorldPose = false);
  List Children() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<SceneObject> ChildAt(int index) const;  // throws when out of range
  int SiblingIndex() const;
  // Later siblings draw on top, and come later in a layout. The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // True for the object itself too.
  bool IsInside(const SceneObject* ancestor) const;

  // Depth-first, inactive objects included. "A/B" finds a B below an A. Find gives null where Child throws.
  Ref<SceneObject> Find(std::string_view name) const;
  template <class T>
  Ref<T> Find(std::string_view name) const {
    const Ref<SceneObject> object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  Ref<SceneObject> Child(std::string_view name) const;
  template <class T>
  Ref<T> Child(std::string_view name) const {
    return Child(name)->Require<T>();
  }

  // Components. Lookups give null when there is none; Require throws.

  template <class T>
  Ref<T> AddComponent() {
    return Cast<T>(Adopt(new T()));
  }
  template <class T>
  Ref<T> GetComponent() const {
    return Cast<T>(FirstComponent(&Is<T>, Scope::Self));
  }
  template <class T>
  Ref<T> Require() const {
    const Ref<T> component = GetComponent<T>();
    if (!component) ThrowMissing(typeid(T));
    return component;
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> component = GetComponent<T>();
    return component ? component : AddComponent<T>();
  }
  // These three look at the object itself first.
  template <class T>
  Ref<T> GetComponentInChildren() const {
    return Cast<T>(FirstComponent(&Is<T>, Scope::Descendants));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Cast<T>(FirstComponent(&Is<T>, Scope::Ancestors));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<Ref<T>> found;
    for (Component* each : AllComponents(&Is<T>, includeInactive ? Scope::Descendants : Scope::ActiveDescendants)) {
      found.push_back(Cast<T>(each));
    }
    return found;
  }
  std::vector<Ref<Component>> Components() const;

  // Place. A 2D object's position is that of its pivot, from its parent's pivot. Moving one that a layout or anchors
  // placed shifts it from that place without disturbing its neighbours.

  Pose LocalPose() const;
  void SetLocalPose(const Pose& pose);
  Vector3 LocalPosition() const { return LocalPose().position; }
  Quaternion LocalRotation() const { return LocalPose().rotation; }
  Vector3 LocalScale() const { return LocalPose().scale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vector3::One() * scale); }

  Pose WorldPose() const;
  Vector3 Position() const { return WorldPose().position; }
  Quaternion Rotation() const { return WorldPose().rotation; }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  void LookAt(Vector3 target, Vector3 up = Vector3::Up());
  Vector3 LocalToWorld(Vector3 point) const;
  Vector3 WorldToLocal(Vector3 point) const;

  // The template item's own properties: a component's settings (`Get("interval").AsFloat(3)`), and looks that the
  // template defines (`Set("selected", true)`). Get gives null for a missing one; Set logs a fault.

  Json Get(std::string_view property) const;
  void Set(std::string_view property, const Json& value);
  // Of this and everything below it.
  float Opacity() const { return Get("opacity").AsFloat(1); }
  void SetOpacity(float opacity) { Set("opacity", opacity); }

  // Null for an object made in code that draws nothing.
  Visual* GetVisual() const { return _visual.get(); }
  bool HasKind(VisualKind kind) const { return _kind == kind; }
  void SetVisual(std::unique_ptr<Visual> visual);
  // True where the parent's pose and visibility do not carry over in drawing: a canvas, or 3D below 2D.
  bool StartsOwnSpace() const;

 private:
  friend class Lifecycle;
  friend class Templates;
  enum class Scope { Self, Ancestors, Descendants, ActiveDescendants };
  using TypeTest = bool (*)(Component*);

  // Where in which template an object came from.
  struct Origin {
    std::shared_ptr<const std::string> path;
    std::vector<int> steps;
  };

  explicit SceneObject(std::string name);

  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  static Ref<T> Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  Component* FirstComponent(TypeTest test, Scope scope) const;
  std::vector<Component*> AllComponents(TypeTest test, Scope scope) const;
  void Keep(Component* component);
  Component* Adopt(Component* component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::string Describe() const;

  SceneObject* AddChild(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> LeaveParent();
  void Discard();
  SceneObject* FindByName(std::string_view name, bool activeOnly) const;
  const SceneObject* SpaceParent() const;
  void SetWorldPose(const Pose& pose);
  void AttachVisuals();
  void AttachLooseVisualsBelow();
  void SyncVisibility();
  void SyncOwnSpacesBelow();

  std::string _name;
  SceneObject* _parent = nullptr;
  std::unique_ptr<Visual> _visual;  // before the children, so that it outlives theirs
  // The visual's kind, kept here: every pose read or written asks it of the object and of its parent, and asking
  // the visual cost a call and a cache miss each time, in a map's pan some 300 pins a frame.
  VisualKind _kind{};  // plain until a visual comes
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Origin _origin;
  Pose _pose;  // unless a 2D or 3D visual holds it
  bool _active = true;
  bool _kept = false;
  bool _doomed = false;
  bool _ending = false;
};

}  // namespace engine
