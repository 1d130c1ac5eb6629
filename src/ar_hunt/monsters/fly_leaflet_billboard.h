#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Camera;
}

namespace Trovi {

// Keeps its object turned, about the vertical, so that its face looks at the AR camera.
class FlyLeafletBillboard final : public Component {
 private:
  void Awake() override;
  void Update() override;

  Ref<SceneObject> _camera;
};

}  // namespace Trovi
