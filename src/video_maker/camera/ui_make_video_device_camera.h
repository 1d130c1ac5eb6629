#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"
#include "video_maker/camera/maker_cameras.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// A preview of one camera with flash, tap-to-focus and photo capture, for a screen that places it. The maker's own
// picture is CameraAsBackgroundExpand; this one records nothing.
class UIMakeVideo_deviceCamera final : public Component, public PressHandler {
 public:
  using FlashMode = MakerCameraTexture::FlashMode;
  static constexpr double kFocusSeconds = 0.5;

  bool b_enableFrontCamera = false;
  Ref<RawImage> img_cameraTexture;
  Ref<SceneObject> img_focusIcon;

  void SwitchCamera();
  void SwitchFlash();
  void FocusCamera(const PointerEvent& event);
  // The picture as it is now, while the callback's owner is still there.
  void CapturePhoto(Callback<void(TexturePtr)> done);
  // The shutter: the picture as it is now, kept beside the shutter.
  void TakePhoto();
  // The close button.
  void Close();
  void PauseWebcamTexture(bool b_pause);
  void SetInitWebcamTexture();
  void UpdateVisibleCameraTexture(bool b_show);

  bool IsSetUp() const { return b_setInit; }
  FlashMode Flash() const { return _flash; }
  Vector2 FocusPoint() const { return _focus; }
  MakerCameraTexture* Preview() const { return deviceCamera.get(); }

  void OnPointerClick(const PointerEvent& event) override { FocusCamera(event); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OpenCamera();
  void PlayFocusAnimation(Vector2 screenPoint);

  bool b_setInit = false;
  std::unique_ptr<MakerCameraTexture> deviceCamera;
  FlashMode _flash = FlashMode::Off;
  Vector2 _focus{0.5f, 0.5f};
  Vector3 v3_worldToScreenPos;
  Tween _focusTween;
  bool _shownFirst = false;
};

}  // namespace Trovi
