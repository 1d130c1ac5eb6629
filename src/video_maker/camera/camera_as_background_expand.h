#pragma once

#include <memory>

#include "platform/prelude.h"
#include "video_maker/camera/maker_cameras.h"
#include "video_maker/camera/maker_picture.h"
#include "video_maker/shell/maker_camera_picture.h"

namespace engine {
class RawImage;
}

namespace Trovi {

class UIMakeVideo_challengeEffect;

// The maker's camera background: finds the front and back cameras, starts one, turns and mirrors its picture as the
// sensor asks, sizes it to cover the screen (or the left half in a duet), and composes it into the maker's picture,
// which its raw image shows and the recorder records.
class CameraAsBackgroundExpand final : public MakerCameraPicture {
 public:
  Ref<RawImage> rawImage;
  // After each resize: the raw image and the displayed size of the camera picture.
  Event<void(Ref<RawImage>, Vector2)> OnWebcamSize;
  Ref<UIMakeVideo_challengeEffect> effect_challenge;
  std::unique_ptr<MakerCameraTexture> webCamTextureBack;
  std::unique_ptr<MakerCameraTexture> webCamTextureFront;
  float minimumWidthForOrientation = 100;
  float EulerAnglesOfPI = 180;
  Rect uvRectForVideoVerticallyMirrored{1, 0, -1, 1};
  Rect uvRectForVideoVerticallyMirrored_facing{0, 1, 1, 1};
  Rect uvRectForVideoNotVerticallyMirrored{0, 0, 1, 1};
  Rect uvRectForVideoNotVerticallyMirrored_facing{1, 0, -1, 1};

  void SetInitWebcamTexture() override;
  // The maker's calls as it changes panel.
  void SetVisibleWebcam(bool visible) override { UpdateVisibleCameraTexture(visible); }
  void SetPause(bool paused) override;
  void InitARCamera() override { SetInitWebcamTexture(); }
  std::shared_ptr<FrameSource> RecordedPicture() override { return _picture; }

  void UpdateVisibleCameraTexture(bool b_show);
  void PauseWebcamTexture(bool b_pause);
  void SwitchCamera();
  void RotateCam();
  MakerCameraTexture* GetWebCamTexture() const { return targetWebcamTexture; }
  // Width and height swapped when the picture is turned by 90 or 270 degrees.
  Vector2 GetWebcamSize() const;

  bool IsSetUp() const { return b_setInit; }
  bool IsFacingCamera() const { return b_facingCamera; }
  int CurrentCWNeeded() const { return currentCWNeeded; }
  // Where the camera picture lies on the canvas, as the composed picture draws it.
  const MakerPicture::Layer& Placement() const { return _placement; }
  // What the maker shows and records.
  const std::shared_ptr<MakerPicture>& Picture() const { return _picture; }
  // Fades the camera picture in, as the duet does when the picture's size is known.
  void FadeIn(float seconds);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine SetUpCameras();
  void TakeDevices(const std::vector<MakerCameraDevice>& devices);
  void Assign(MakerCameraTexture* texture);
  Routine AssignTexture(MakerCameraTexture* texture);
  void ApplyOrientation();
  void Resize();
  void StopBoth();

  MakerCameraTexture* targetWebcamTexture = nullptr;
  bool b_setInit = false;
  bool b_facingCamera = false;
  int currentCWNeeded = 0;
  Vector3 currentLocalEulerAngles;
  RoutineHandle _setUpRoutine;
  RoutineHandle _assignRoutine;
  MakerPicture::Layer _placement;
  std::shared_ptr<MakerPicture> _picture;
};

}  // namespace Trovi
