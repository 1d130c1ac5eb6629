#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Swings a camera round a pin as the player drags sideways. Switch the map's own AllowOrbit off first.
class MapCameraMoveCtrl final : public Component {
 public:
  // Starts from where `init` stands. A target that is missing, or is the present one, is ignored; so is a missing
  // `init`, which leaves no place to start from.
  void Init(Ref<SceneObject> target, Ref<SceneObject> init);
  void AddDestY(float delta);
  float DestY() const { return _destY; }

  Ref<SceneObject> Camera;  // this object, unless it is set
  float SensivityY = 1;
  float RotationSpeed = 1;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // False, having dropped the drag, while a finger is on the 2D layer: the camera then holds still for the frame.
  bool FollowDrag();

  Ref<SceneObject> _target;
  float _currentY = 0;  // degrees about the vertical axis
  float _destY = 0;
  float _distance = 0;
  Vector3 _dir;  // from the camera to the target, as at the start
  int _tourchID = -1;
};

}  // namespace Trovi
