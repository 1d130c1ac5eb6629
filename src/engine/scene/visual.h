#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace engine {

class SceneObject;

enum class VisualKind {
  Plain,   // only properties
  Item,    // a 2D rectangle
  Canvas,  // a 2D rectangle that fills the screen, wherever its object hangs
  Node,    // a 3D node
};

// The template item behind a scene object: its properties, and its place in what is drawn.
// Screens use widgets and SceneObject::Get and Set; this is the seam between those and the backend.
class Visual {
 public:
  virtual ~Visual() = default;
  virtual VisualKind GetKind() const = 0;

  // Colours travel as "#AARRGGBB"; points, sizes and vectors as arrays of numbers. A missing property reads as null.
  virtual bool Has(std::string_view property) const = 0;
  virtual Json Get(std::string_view property) const = 0;
  // Returns false when there is no such property or the value does not fit.
  virtual bool Set(std::string_view property, const Json& value) = 0;
  virtual Json Call(std::string_view function, const std::vector<Json>& arguments) = 0;
  virtual void Watch(std::string_view property, Action changed) = 0;

  // The rest is driven by SceneObject, RectTransform and Canvas.

  virtual void Bind(SceneObject& object) = 0;
  // Goes to be drawn in the visual of the object's parent.
  virtual void Attach() = 0;
  // False for one that has found no place to be drawn yet.
  virtual bool IsAttached() const = 0;
  // The object has a new place among its siblings.
  virtual void Restack() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual Pose GetPose() const = 0;
  virtual void SetPosition(Vector3 position) = 0;
  virtual void SetRotation(Quaternion rotation) = 0;
  virtual void SetScale(Vector3 scale) = 0;
  // Takes over what code has set on `other`, an item made from the same place in the same template.
  virtual void CopyChangesFrom(const Visual& other) = 0;
};

// What a 2D visual adds.
class RectVisual {
 public:
  virtual ~RectVisual() = default;
  virtual Vector2 GetSize() const = 0;
  virtual Vector2 GetPreferredSize() const = 0;
  virtual void SetSize(Vector2 size) = 0;
  virtual Vector2 GetPivot() const = 0;
  virtual void SetPivot(Vector2 pivot) = 0;
  virtual void SetBlocksPointer(bool blocks) = 0;
};

// A freshly made template, before it becomes scene objects: one entry for each named item.
struct Blueprint {
  std::string name;
  std::vector<std::string> components;
  bool active = true;
  std::unique_ptr<Visual> visual;
  std::vector<Blueprint> children;
};

}  // namespace engine
