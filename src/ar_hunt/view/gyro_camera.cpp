#include "ar_hunt/view/gyro_camera.h"

#include <utility>

#include "core/player/player_info.h"
#include "core/util/util.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toggle.h"
#include "platform/ar_camera.h"
#include "platform/motion.h"

namespace Trovi {
namespace {

constexpr const char* kToggle = "AROnOff_Toggle";

platform::Gyroscope* TheGyroscope() { return TryUse<platform::Gyroscope>(); }
platform::ArCamera* TheArCamera() { return TryUse<platform::ArCamera>(); }

// A first hunter, or a first token finder, is not offered the switch.
bool SwitchOffered() {
  const auto& status = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
  const std::string& scene = Scenes::CurrentName();
  if (scene == "ArViewScene") return status.monster_hunting != 0;
  if (scene == "PibboFindTokenScene") return status.ar_token != 0;
  return true;
}

Ref<SceneObject> Find(const char* name) { return SceneObject::FindAnywhere(name); }

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

GyroCamera::TurnOffAR& GyroCamera::TurnOffARCallback() {
  struct Slot {
    TurnOffAR event;
  };
  return PerRun<Slot>().event;
}

void GyroCamera::Awake() {
  if (const Ref<SceneObject> toggle = Find(kToggle)) {
    ArOnOffToggle = toggle->GetComponent<Toggle>();
    _arOnImg = Util::GetChildObject(toggle, "AROn_Img");
    _arOffImg = Util::GetChildObject(toggle, "AROff_Img");
    if (!SwitchOffered()) toggle->SetActive(false);
    if (ArOnOffToggle) ArOnOffToggle->OnValueChanged.Add(this, &GyroCamera::ChangeOnOffToggle);
  }
  _skybox = Find("Skybox");
}

void GyroCamera::Start() {
  if (platform::Gyroscope* gyroscope = TheGyroscope()) gyroscope->SetEnabled(true);
  _initialYAngle = Object()->Rotation().EulerAngles().y;
  platform::ArCamera* camera = TheArCamera();
  if (!camera) return;
  _waitingForCamera.Add(camera->OnStarted, this, &GyroCamera::GetDeviecTracker);
  // Desktop layer: a phone's AR camera starts with the AR camera object; this one is opened by its component here.
  camera->Start();
}

void GyroCamera::GetDeviecTracker() {
  SetShown(_skybox, false);
  ShowLook(true);
  _waitingForCamera.End();
  _backgroundPlane = Find("BackgroundPlane");
  platform::ArCamera* camera = TheArCamera();
  if (!camera || !camera->HasDeviceTracker()) {
    _endInit = true;
    return;
  }
  StartRoutine(WaitForTrackerToStop());
}

// The tracker can be stopped only once it runs, which it reports some frames after the picture starts.
Routine GyroCamera::WaitForTrackerToStop() {
  while (!_endInit) {
    co_await EndOfFrame();
    platform::ArCamera* camera = TheArCamera();
    if (!camera) break;
    if (camera->DeviceTrackerActive()) {
      camera->StopDeviceTracker();
      _endInit = true;
    }
  }
}

void GyroCamera::Update() {
  // Without a gyroscope nothing sets the rotation afresh, and the calibration turn would add up frame after frame.
  if (!_endInit || !TheGyroscope()) return;
  ApplyGyroRotation();
  ApplyCalibration();
}

void GyroCamera::ApplyGyroRotation() {
  const platform::Gyroscope* gyroscope = TheGyroscope();
  if (!gyroscope) return;
  const Quaternion rotation =
      Quaternion::Euler({90, 180, 180}) * gyroscope->Attitude() * Quaternion::Euler({0, 0, 180});
  Object()->SetRotation(rotation);
  _appliedGyroYAngle = rotation.EulerAngles().y;
}

void GyroCamera::ApplyCalibration() {
  Object()->SetRotation(Quaternion::Euler({0, _calibrationYAngle, 0}) * Object()->Rotation());
}

void GyroCamera::OnDestroy() {
  if (platform::Gyroscope* gyroscope = TheGyroscope()) gyroscope->SetEnabled(false);
  // Desktop layer: else the camera that Start opened would stay open after the scene.
  if (platform::ArCamera* camera = TheArCamera()) camera->Stop();
}

void GyroCamera::OnApplicationPause(bool paused) {
  platform::ArCamera* camera = TheArCamera();
  if (!camera) return;
  if (paused && camera->IsStarted()) {
    camera->Stop();
    _cameraRests = true;
  } else if (!paused && std::exchange(_cameraRests, false)) {
    camera->Start();
  }
}

void GyroCamera::ShowLook(bool arOn) {
  SetShown(_arOnImg, arOn);
  SetShown(_arOffImg, !arOn);
}

void GyroCamera::ChangeOnOffToggle(bool enable) {
  ShowLook(enable);
  SetShown(_backgroundPlane, enable);
  SetShown(_skybox, !enable);
  if (!enable) TurnOffARCallback()(false);
}

}  // namespace Trovi
