#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/scene/visual.h"

namespace engine {

// Turns templates into scene objects.
class Templates {
 public:
  static Ref<SceneObject> Instantiate(std::string_view path, SceneObject& parent);
  // The same, built over the frames to come. Nothing is made once `made`'s owner or the parent has gone.
  static void InstantiateLater(std::string_view path, Ref<SceneObject> parent, Callback<void(Ref<SceneObject>)> made);
  // The children of the template's root become top-level objects.
  static void InstantiateScene(std::string_view path);
  static Ref<SceneObject> Clone(const SceneObject& original, SceneObject& parent);

 private:
  using Origin = SceneObject::Origin;

  static std::unique_ptr<SceneObject> Make(std::string_view path);
  static std::unique_ptr<SceneObject> Make(std::string_view path, Blueprint blueprint);
  static std::unique_ptr<SceneObject> Make(Blueprint blueprint, Origin origin);
  static std::unique_ptr<SceneObject> MakeLike(const SceneObject& original);
  static void CopyState(const SceneObject& original, SceneObject& copy);
  static void AddComponent(SceneObject& object, const std::string& name);
  static SceneObject* Place(std::unique_ptr<SceneObject> object, SceneObject& parent);
  static Ref<SceneObject> PlaceAndWake(std::unique_ptr<SceneObject> object, SceneObject& parent);
};

}  // namespace engine
