#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Camera;
}

namespace Trovi {

// Keeps its object turned so that its face looks at the AR camera, tilting towards one above or below it.
class FlyLeafletBillboard final : public Component {
 private:
  void Awake() override;
  void Update() override;

  Ref<SceneObject> _camera;
};

}  // namespace Trovi
