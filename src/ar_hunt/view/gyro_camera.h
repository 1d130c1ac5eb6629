#pragma once

#include "engine/base/callback.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Toggle;
}

namespace Trovi {

// Turns the AR camera with the gyroscope once the camera's picture runs and its own tracking has stopped, and owns the
// screen's AR switch: off, the picture gives way to the night sky and the hunt skips its search.
class GyroCamera final : public Component {
 public:
  // Raised with false when the player switches AR off.
  using TurnOffAR = Event<void(bool enable)>;
  static TurnOffAR& TurnOffARCallback();

  void ChangeOnOffToggle(bool enable);
  // From now on the camera's yaw counts from where it points now.
  void CalibrateYAngle() { _calibrationYAngle = _appliedGyroYAngle - _initialYAngle; }
  void ApplyGyroRotation();
  void ApplyCalibration();

  bool GyroscopeDrives() const { return _endInit; }
  float AppliedGyroYAngle() const { return _appliedGyroYAngle; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Without this the camera would stay open, and shown as in use, while the app is away.
  void OnApplicationPause(bool paused) override;

 private:
  void GetDeviecTracker();
  Routine WaitForTrackerToStop();
  void ShowLook(bool arOn);

  float _initialYAngle = 0;
  float _appliedGyroYAngle = 0;
  float _calibrationYAngle = 0;
  bool _endInit = false;
  bool _cameraRests = false;
  Ref<Toggle> ArOnOffToggle;
  Ref<SceneObject> _arOffImg;
  Ref<SceneObject> _arOnImg;
  Ref<SceneObject> _skybox;
  Ref<SceneObject> _backgroundPlane;
  Subscription _waitingForCamera;
};

}  // namespace Trovi
