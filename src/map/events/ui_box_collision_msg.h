#pragma once

#include <set>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A 2D trigger area. It tells whenever one of the colliders below its parent starts to overlap it: an object named
// as the template's `colliderName` ("Collider" when unset) that has a rectangle.
class UIBoxCollisionMsg final : public Component {
 public:
  Event<void(Ref<SceneObject>)> TriggerEnterCallBack;

 private:
  void LateUpdate() override;
  std::vector<Ref<SceneObject>> Colliders() const;
  bool Overlaps(const SceneObject& collider) const;

  std::set<const SceneObject*> _inside;
};

}  // namespace Trovi
