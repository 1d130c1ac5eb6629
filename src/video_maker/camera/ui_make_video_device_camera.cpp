#include "video_maker/camera/ui_make_video_device_camera.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/overlay/message_box.h"
#include "engine/base/log.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "video_maker/camera/maker_state.h"

namespace Trovi {

void UIMakeVideo_deviceCamera::Awake() {
  img_cameraTexture = Child("img_cameraTexture")->Require<RawImage>();
  img_focusIcon = Child("img_focusIcon");
  // The canvas is drawn with no camera of its own, so the icon's screen rectangle gives its screen position.
  const Vector2 onScreen = img_focusIcon->Require<RectTransform>()->ScreenRect().Center();
  v3_worldToScreenPos = {onScreen.x, onScreen.y, img_focusIcon->Position().z};
  if (const Ref<Button> flip = Object()->Find<Button>("btn_switchCamera")) {
    flip->OnClick.Add(this, &UIMakeVideo_deviceCamera::SwitchCamera);
  }
  if (const Ref<Button> flash = Object()->Find<Button>("btn_flash")) {
    flash->OnClick.Add(this, &UIMakeVideo_deviceCamera::SwitchFlash);
  }
  if (const Ref<Button> shutter = Object()->Find<Button>("btn_capture")) {
    shutter->OnClick.Add(this, &UIMakeVideo_deviceCamera::TakePhoto);
  }
  if (const Ref<Button> close = Object()->Find<Button>("btn_close")) {
    close->OnClick.Add(this, &UIMakeVideo_deviceCamera::Close);
  }
}

// The shutter's photo shows beside it, where the template has a place for it: a shutter whose photo went nowhere
// would look broken.
void UIMakeVideo_deviceCamera::TakePhoto() {
  CapturePhoto({this, [this](TexturePtr photo) {
                  const Ref<RawImage> shown = Object()->Find<RawImage>("img_photo");
                  if (!shown) return;
                  shown->SetTexture(std::move(photo));
                  shown->Object()->SetActive(true);
                }});
}

// The screen that placed the preview goes with it: the preview covers that screen, which would have no other way out.
void UIMakeVideo_deviceCamera::Close() {
  const Ref<SceneObject> screen = Object()->Parent();
  (screen ? screen : Object())->Destroy();
}

void UIMakeVideo_deviceCamera::OnEnable() {
  b_enableFrontCamera = false;
  OpenCamera();
}

void UIMakeVideo_deviceCamera::OnDisable() {
  if (deviceCamera && deviceCamera->IsPlaying()) deviceCamera->Stop();
}

// The first camera facing the asked way; its picture shows from its first frame.
void UIMakeVideo_deviceCamera::OpenCamera() {
  if (deviceCamera) deviceCamera->Stop();
  deviceCamera = nullptr;
  _shownFirst = false;
  img_cameraTexture->SetColor(Color::Black());
  for (const MakerCameraDevice& device : MakerCameras::Phone().Devices()) {
    if (device.isFrontFacing != b_enableFrontCamera) continue;
    const Vector2 screen = Screen::Size();
    deviceCamera = MakerCameras::Phone().Open(device, static_cast<int>(screen.x), static_cast<int>(screen.y));
    deviceCamera->Play();
    deviceCamera->SetFlash(_flash);
    return;
  }
  // The same notice for a switch to a side the phone lacks, which would otherwise leave a black preview unexplained.
  ShowMessageBox("카메라를 사용할 수 없습니다 !");
}

void UIMakeVideo_deviceCamera::LateUpdate() {
  if (!deviceCamera || !deviceCamera->IsPlaying()) return;
  const TexturePtr frame = deviceCamera->Frame();
  if (!frame) return;
  img_cameraTexture->SetTexture(frame);
  if (_shownFirst) return;
  _shownFirst = true;
  img_cameraTexture->SetColor(Color::White());
  // The engine's UI has no aspect-ratio fitter: the height follows the width by the picture's shape, as one would.
  const Ref<RectTransform> rect = img_cameraTexture->Object()->Require<RectTransform>();
  rect->SetHeight(rect->Size().x * frame->Height() / std::max(1, frame->Width()));
  img_focusIcon->SetActive(false);
}

void UIMakeVideo_deviceCamera::SwitchCamera() {
  b_enableFrontCamera = !b_enableFrontCamera;
  OpenCamera();
}

void UIMakeVideo_deviceCamera::SwitchFlash() {
  if (!deviceCamera || !deviceCamera->HasFlash()) {
    Log::Info("<color=red>SwitchFlash exception deviceCamera not flash suppport !</color>");
    return;
  }
  _flash = _flash == FlashMode::Off ? FlashMode::Auto : _flash == FlashMode::Auto ? FlashMode::On : FlashMode::Off;
  deviceCamera->SetFlash(_flash);
}

// The point is taken inside the camera's picture, not the whole preview that was pressed: the picture keeps its own
// shape inside the preview, so where the two differ a point of the preview would focus off the place tapped. A tap on
// a band beside the picture focuses on the picture's nearest edge, as a camera takes no point outside 0 to 1.
void UIMakeVideo_deviceCamera::FocusCamera(const PointerEvent& event) {
  try {
    const Ref<RectTransform> rect = img_cameraTexture->Object()->Require<RectTransform>();
    const Rect local = rect->LocalRect();
    const Vector2 at = rect->ScreenToLocal(event.pressPosition);
    if (local.width <= 0 || local.height <= 0) return Log::Info("FocusCamera exception :the picture has no size");
    _focus = {std::clamp((at.x - local.x) / local.width, 0.f, 1.f),
              std::clamp((at.y - local.y) / local.height, 0.f, 1.f)};
    if (deviceCamera) deviceCamera->SetFocusPoint(_focus);
    PlayFocusAnimation(event.pressPosition);
  } catch (const std::exception& error) {
    Log::Info(std::string("FocusCamera exception :") + error.what());
  }
}

// The focus mark springs up where the finger pressed, then goes.
void UIMakeVideo_deviceCamera::PlayFocusAnimation(Vector2 screenPoint) {
  _focusTween.Stop();
  const Ref<RectTransform> parent = img_focusIcon->Parent()->Require<RectTransform>();
  const Vector2 local = parent->ScreenToLocal(screenPoint);
  img_focusIcon->SetLocalPosition({local.x, local.y, v3_worldToScreenPos.z});
  img_focusIcon->SetLocalScale(0.2f);
  img_focusIcon->SetActive(true);
  _focusTween = Tween::Scale(img_focusIcon, Vector3::One(), kFocusSeconds)
                    .SetEase(Ease::InOutBack)
                    .OnComplete({this, [this] { img_focusIcon->SetActive(false); }});
}

void UIMakeVideo_deviceCamera::CapturePhoto(Callback<void(TexturePtr)> done) {
  const TexturePtr frame = deviceCamera ? deviceCamera->Frame() : nullptr;
  if (!frame) return;
  TexturePtr photo = frame->Resized(frame->Width(), frame->Height());
  done(std::move(photo));
}

void UIMakeVideo_deviceCamera::PauseWebcamTexture(bool b_pause) {
  if (!deviceCamera) return;
  if (b_pause && deviceCamera->IsPlaying()) deviceCamera->Stop();
  if (!b_pause && !deviceCamera->IsPlaying()) deviceCamera->Play();
}

void UIMakeVideo_deviceCamera::SetInitWebcamTexture() {
  if (!MakerState::HasCameraPermission()) return;
  Object()->SetActive(true);
  b_setInit = true;
}

void UIMakeVideo_deviceCamera::UpdateVisibleCameraTexture(bool b_show) {
  if (b_show && !MakerState::HasCameraPermission()) return;
  Object()->SetActive(b_show);
  if (b_show) b_setInit = true;
}

}  // namespace Trovi
