#pragma once

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Toggle;
}

namespace Trovi {

// The basketball camera's AR switch: on, the camera's picture is behind the game; off, the sky. The game's camera
// does not follow the phone, so the camera's own tracking is stopped once it runs.
class BasketBallARCam final : public Component {
 public:
  void InitARCamera();
  void ChangeOnOffToggle(bool enable);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine StopTracker();

  Ref<SceneObject> _arOnImg;
  Ref<SceneObject> _arOffImg;
  Ref<Toggle> _arOnOffToggle;
  Ref<SceneObject> _backgroundPlane;
  Ref<SceneObject> _skybox;
  Subscription _cameraStarted;
};

}  // namespace Trovi
