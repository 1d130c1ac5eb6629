/*
 * Shows the phone's camera as the picture behind the video maker. SetInitWebcamTexture starts a
 * routine that waits for the camera list, opens up to two cameras and assigns one. Assigning plays
 * the camera, waits until its size is known and works out turn, mirroring and size into
 * _placement. LateUpdate passes _placement with the newest frame to _picture, whose texture
 * rawImage shows. A change to _placement therefore reaches the screen at the next frame that is
 * not paused.
 */
#include "video_maker/camera/camera_as_background_expand.h"

#include <cmath>

#include "core/util/image_util.h"
#include "engine/base/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "video_maker/camera/challenge_effect.h"
#include "video_maker/camera/maker_state.h"
#include "video_maker/shell/maker_notice.h"

namespace Trovi {
namespace {

constexpr double kDeviceWaitSeconds = 5;
// The recording box of the maker, which the picture's height fills.
constexpr int kPictureHeight = 946;

// Cuts the fraction first and then raises an odd number by one: 531.9 becomes 531 and then 532.
// Zero and negative values give 2.
int EvenAtLeastTwo(float value) {
  const int whole = std::max(2, static_cast<int>(value));
  return whole + whole % 2;
}

// The template may give a texture rectangle as [x, y, width, height]. A malformed one is logged: the default it leaves
// in place would otherwise pass unnoticed.
void ReadRect(const SceneObject& object, std::string_view name, Rect& rect) {
  const Json value = object.Get(name);
  // A missing rectangle is a normal case and keeps the default without a word.
  if (value.IsNull()) return;
  const std::vector<Json>& items = value.Items();
  if (items.size() != 4) {
    Log::Warning("CameraAsBackgroundExpand: " + std::string(name) + " is not [x, y, width, height]; the default stays");
    return;
  }
  rect = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

}  // namespace

void CameraAsBackgroundExpand::Awake() {
  ReadRect(*Object(), "uvRectForVideoVerticallyMirrored", uvRectForVideoVerticallyMirrored);
  ReadRect(*Object(), "uvRectForVideoVerticallyMirrored_facing", uvRectForVideoVerticallyMirrored_facing);
  ReadRect(*Object(), "uvRectForVideoNotVerticallyMirrored", uvRectForVideoNotVerticallyMirrored);
  ReadRect(*Object(), "uvRectForVideoNotVerticallyMirrored_facing", uvRectForVideoNotVerticallyMirrored_facing);
  rawImage = Child("CameraPicture_RawImg")->Require<RawImage>();
  const Vector2 canvas = rawImage->Object()->Require<RectTransform>()->Size();
  // A canvas without height would mean a division by zero, so 0.5 stands in: 946 * 0.5 is 473,
  // which becomes a width of 474.
  const float aspect = canvas.y > 0 ? canvas.x / canvas.y : 0.5f;
  _picture = std::make_shared<MakerPicture>(canvas, EvenAtLeastTwo(kPictureHeight * aspect), kPictureHeight);
  rawImage->SetTexture(_picture->Texture());
  // Black until a camera is assigned; AssignTexture then sets white, which leaves the picture's
  // colours as they are.
  rawImage->SetColor(Color::Black());
  // The mark is optional. Without it effect_challenge stays unset, which
  // UpdateVisibleCameraTexture checks.
  if (const Ref<SceneObject> mark = Object()->Find("ChallengeEffect")) {
    effect_challenge = mark->GetComponent<UIMakeVideo_challengeEffect>();
  }
}

void CameraAsBackgroundExpand::LateUpdate() {
  // A paused picture keeps its last frame; composing it again would only cost the frame.
  if (b_paused) return;
  // Read anew each frame, so the picture follows a canvas whose size changes.
  _picture->SetCanvasSize(rawImage->Object()->Require<RectTransform>()->Size());
  // A stopped camera leaves the last frame in _placement, which goes on being shown.
  if (targetWebcamTexture && targetWebcamTexture->IsPlaying()) _placement.texture = targetWebcamTexture->Frame();
  _picture->SetCamera(targetWebcamTexture ? std::optional(_placement) : std::nullopt);
  _picture->Compose();
}

void CameraAsBackgroundExpand::SetInitWebcamTexture() {
  // Also while a set-up still waits for a camera: a second one would open the cameras again and free the texture that
  // the first had just put on screen.
  if (b_setInit || _setUpRoutine.IsRunning()) return;
  if (!MakerState::HasCameraPermission()) {
    Log::Info("<color=red>CameraAsBackgroundExpand>SetInitWebcamTexture permission denied !</color>");
    return;
  }
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
  _setUpRoutine = StartRoutine(SetUpCameras());
}

Routine CameraAsBackgroundExpand::SetUpCameras() {
  const double start = Time::UnscaledNow();
  std::vector<MakerCameraDevice> devices = MakerCameras::Phone().Devices();
  // The list is asked for again each frame until a device appears or the time is up. Unscaled time
  // keeps this limit the same when game time is slowed or halted.
  while (devices.empty() && Time::UnscaledNow() - start < kDeviceWaitSeconds) {
    co_await NextFrame();
    devices = MakerCameras::Phone().Devices();
  }
  if (devices.empty()) {
    ShowMakerNotice("촬영 가능한 카메라가 없습니다 !");
    co_return;
  }
  // Set only once a device is there, so after a wait that found none SetInitWebcamTexture can try
  // again.
  b_setInit = true;
  TakeDevices(devices);
  // The back camera goes first, and the front one is used if the back slot is empty. AssignTexture
  // ends at once on null.
  Assign(webCamTextureBack ? webCamTextureBack.get() : webCamTextureFront.get());
}

// The first front-facing device is the front camera; any other fills the back slot while it is empty.
void CameraAsBackgroundExpand::TakeDevices(const std::vector<MakerCameraDevice>& devices) {
  const Vector2 screen = Screen::Size();
  const int width = static_cast<int>(screen.x);
  const int height = static_cast<int>(screen.y);
  const MakerCameraDevice* front = nullptr;
  const MakerCameraDevice* back = nullptr;
  for (const MakerCameraDevice& device : devices) {
    // A second front-facing device goes to the other branch, so a phone listing two front cameras
    // and nothing else gets one in each slot.
    if (device.isFrontFacing && !front) {
      front = &device;
    } else if (!back) {
      back = &device;
    }
  }
  if (front) webCamTextureFront = MakerCameras::Phone().Open(*front, width, height);
  if (back) webCamTextureBack = MakerCameras::Phone().Open(*back, width, height);
}

void CameraAsBackgroundExpand::Assign(MakerCameraTexture* texture) {
  // Ends an assignment that is still waiting for its camera's size, so two of them never run for
  // different cameras.
  _assignRoutine.Stop();
  _assignRoutine = StartRoutine(AssignTexture(texture));
}

Routine CameraAsBackgroundExpand::AssignTexture(MakerCameraTexture* texture) {
  if (!texture) co_return;
  // Stopped, as the camera layer has no pause: the camera switched away from frees its device until it plays again.
  if (targetWebcamTexture && targetWebcamTexture != texture) targetWebcamTexture->Stop();
  targetWebcamTexture = texture;
  // Decided by the slot, not by the device's own flag. ApplyOrientation picks the angle and the
  // texture rectangle by it.
  b_facingCamera = texture == webCamTextureFront.get();
  rawImage->SetColor(Color::White());
  // Must come before the wait below, which ends only when the running camera reports a width of at
  // least minimumWidthForOrientation.
  texture->Play();
  while (texture->Width() < minimumWidthForOrientation) co_await NextFrame();
  co_await EndOfFrame();
  // The camera may have been stopped during the wait, for instance by SetPause. Its angle is then
  // left alone, but the size is still worked out.
  if (texture->IsPlaying()) ApplyOrientation();
  Resize();
}

void CameraAsBackgroundExpand::ApplyOrientation() {
  MakerCameraTexture* texture = targetWebcamTexture;
  if (!texture || texture->Width() < minimumWidthForOrientation) return;
  currentCWNeeded = -texture->VideoRotationAngle();
  const bool mirrored = texture->VideoVerticallyMirrored();
  if (mirrored) currentCWNeeded += static_cast<int>(EulerAnglesOfPI);
  // For a reported angle of 90 without mirroring, the back camera gets -90 and the front one -270,
  // which looks the same as +90. Tripling thus reverses a quarter turn and leaves a half turn as
  // it is.
  currentLocalEulerAngles.z = static_cast<float>(b_facingCamera ? currentCWNeeded * 3 : currentCWNeeded);
  _placement.zDegrees = currentLocalEulerAngles.z;
  if (mirrored) {
    _placement.uv = b_facingCamera ? uvRectForVideoVerticallyMirrored_facing : uvRectForVideoVerticallyMirrored;
  } else {
    _placement.uv = b_facingCamera ? uvRectForVideoNotVerticallyMirrored_facing : uvRectForVideoNotVerticallyMirrored;
  }
}

void CameraAsBackgroundExpand::Resize() {
  MakerCameraTexture* texture = targetWebcamTexture;
  if (!texture) return;
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  // A quarter turn swaps the sides as seen: a 1280 by 720 frame at 90 degrees is fitted as 720 by
  // 1280.
  const bool turned = texture->VideoRotationAngle() % 180 != 0;
  const Vector2 source = turned ? Vector2(h, w) : Vector2(w, h);
  const Vector2 canvas = rawImage->Object()->Require<RectTransform>()->Size();
  // In a duet the camera covers the left half and is cut to it, as the partner covers the right half: fitted inside the
  // whole screen and then halved, a camera picture would leave most of its half an empty black box.
  const bool duet = MakerState::IsDuet();
  const Vector2 box = duet ? DuetHalf(canvas) : canvas;
  const Vector2 fitted = ImageUtil::AdjustImgSize(static_cast<int>(box.x), static_cast<int>(box.y), source,
                                                  ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_OUTSIDE);
  const float width = fitted.x;
  // Positions count from the middle of the canvas. In a duet with a box 270 wide the centre is at
  // -135 and the clip below runs from -270 to 0, the left half.
  _placement.centre = {duet ? -box.x / 2 : 0, 0};
  // This is the size before the turn, so for a turned camera the fitted width becomes the height.
  // With 1280 by 720 at 90 degrees and a fitted width of 540 it is 960 by 540, seen as 540 by 960.
  _placement.size = turned ? Vector2(width * w / h, width) : Vector2(width, width * h / w);
  _placement.clip = duet ? std::optional(Rect{-box.x, -box.y / 2, box.x, box.y}) : std::nullopt;
  OnWebcamSize(rawImage, GetWebcamSize());
}

// Gives the size as seen, swapping the sides back for a turned camera: 960 by 540 becomes 540 by
// 960. Neither the duet's clip nor a turn by RotateCam is counted.
Vector2 CameraAsBackgroundExpand::GetWebcamSize() const {
  const bool turned = targetWebcamTexture && targetWebcamTexture->VideoRotationAngle() % 180 != 0;
  return turned ? Vector2(_placement.size.y, _placement.size.x) : _placement.size;
}

void CameraAsBackgroundExpand::FadeIn(float seconds) {
  // Set at once, so the picture cannot show at full strength before the tween's first step.
  _placement.alpha = 0;
  Tween::Value(this, 0.f, 1.f, seconds, [this](float alpha) { _placement.alpha = alpha; }).SetEase(Ease::InOutSine);
}

void CameraAsBackgroundExpand::UpdateVisibleCameraTexture(bool b_show) {
  // Only showing needs the permission; hiding works without it.
  if (b_show && !MakerState::HasCameraPermission()) return;
  if (b_show && effect_challenge) effect_challenge->UpdateVisible();
  // Hiding the object also leads to OnDisable, which stops both cameras.
  if (Object()->ActiveSelf() != b_show) Object()->SetActive(b_show);
}

// The flag halts composing in LateUpdate, while the call below stops or restarts the camera
// itself.
void CameraAsBackgroundExpand::SetPause(bool paused) {
  b_paused = paused;
  PauseWebcamTexture(paused);
}

// Does nothing before a camera is assigned or when it is already in the wanted state. It leaves
// b_paused alone, so called by itself it stops the camera while LateUpdate goes on composing the
// last frame.
void CameraAsBackgroundExpand::PauseWebcamTexture(bool b_pause) {
  if (!targetWebcamTexture) return;
  if (b_pause && targetWebcamTexture->IsPlaying()) targetWebcamTexture->Stop();
  if (!b_pause && !targetWebcamTexture->IsPlaying()) targetWebcamTexture->Play();
}

void CameraAsBackgroundExpand::SwitchCamera() {
  if (!webCamTextureBack || !webCamTextureFront) {
    ShowMakerNotice("CameraAsBackgroudExpand>SwitchCamera front or back camera is null !");
    return;
  }
  // Any target other than the front camera, including none yet, leads to the front one.
  Assign(targetWebcamTexture == webCamTextureFront.get() ? webCamTextureBack.get() : webCamTextureFront.get());
}

void CameraAsBackgroundExpand::RotateCam() {
  // Added to the angle from ApplyOrientation, which overwrites it, so the extra turn lasts until
  // the next assignment that sets the orientation.
  currentLocalEulerAngles.z += 90;
  _placement.zDegrees = currentLocalEulerAngles.z;
}

void CameraAsBackgroundExpand::StopBoth() {
  if (webCamTextureBack && webCamTextureBack->IsPlaying()) webCamTextureBack->Stop();
  if (webCamTextureFront && webCamTextureFront->IsPlaying()) webCamTextureFront->Stop();
}

void CameraAsBackgroundExpand::OnDisable() { StopBoth(); }

void CameraAsBackgroundExpand::OnDestroy() {
  b_setInit = false;
  StopBoth();
  // A plain pointer to one of the two textures owned below, so it is cleared before they are
  // freed.
  targetWebcamTexture = nullptr;
  webCamTextureBack.reset();
  webCamTextureFront.reset();
}

}  // namespace Trovi
