#include "ar_games/basketball/basketball_ar_cam.h"

#include "core/player/player_info.h"
#include "core/util/util.h"
#include "engine/base/per_run.h"
#include "engine/ui/toggle.h"
#include "platform/ar_camera.h"

namespace Trovi {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// A first game is the tutorial's, played over the camera without the switch.
void BasketBallARCam::Awake() {
  if (const Ref<SceneObject> toggle = SceneObject::FindAnywhere("AROnOff_Toggle")) {
    _arOnOffToggle = toggle->GetComponent<Toggle>();
    _arOnImg = Util::GetChildObject(toggle, "AROn_Img");
    _arOffImg = Util::GetChildObject(toggle, "AROff_Img");
    if (PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball == 0) toggle->SetActive(false);
    if (_arOnOffToggle) _arOnOffToggle->OnValueChanged.Add(this, &BasketBallARCam::ChangeOnOffToggle);
  }
  _skybox = SceneObject::FindAnywhere("Skybox");
  SetShown(_skybox, false);
  SetShown(_arOffImg, false);
  SetShown(_arOnImg, true);
}

// The desktop's camera runs only while a scene asks for it, so the game starts it here and stops it as it goes.
void BasketBallARCam::Start() {
  platform::ArCamera* camera = TryUse<platform::ArCamera>();
  if (!camera) return;
  _cameraStarted.Add(camera->OnStarted, this, &BasketBallARCam::InitARCamera);
  if (!camera->IsStarted()) camera->Start();
}

void BasketBallARCam::OnDestroy() {
  if (platform::ArCamera* camera = TryUse<platform::ArCamera>()) camera->Stop();
}

void BasketBallARCam::InitARCamera() { StartRoutine(StopTracker()); }

// The game stands still in front of the screen: the camera's tracking is stopped as soon as it reports itself
// active, looked for again at the end of every frame until then.
Routine BasketBallARCam::StopTracker() {
  _cameraStarted.End();
  _backgroundPlane = SceneObject::FindAnywhere("BackgroundPlane");
  platform::ArCamera* camera = TryUse<platform::ArCamera>();
  if (!camera || !camera->HasDeviceTracker()) co_return;
  while (!camera->DeviceTrackerActive()) {
    co_await EndOfFrame();
    camera = TryUse<platform::ArCamera>();
    if (!camera) co_return;
  }
  camera->StopDeviceTracker();
}

void BasketBallARCam::ChangeOnOffToggle(bool enable) {
  // Switched before the camera's start notice, the plane is not known yet and the camera picture would stay shown.
  if (!_backgroundPlane) _backgroundPlane = SceneObject::FindAnywhere("BackgroundPlane");
  SetShown(_backgroundPlane, enable);
  SetShown(_arOffImg, !enable);
  SetShown(_arOnImg, enable);
  SetShown(_skybox, !enable);
}

}  // namespace Trovi
