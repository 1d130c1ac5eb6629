#include "video_maker/camera/gallery.h"

#include "core/config/global_config.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "platform/permissions.h"
#include "video_maker/camera/camera_post_process.h"
#include "video_maker/camera/ui_make_video_device_camera.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/tutorial/ui_make_video_tutorial.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// A player who allowed the camera and the microphone before: the pictures show the record panel, not the question.
struct AllowedBefore final : Permissions {
  bool IsGranted(std::string_view) const override { return true; }
  void Request(std::string_view, Answered answered) override { answered(Answer::Granted); }
  bool OpenSettings() override { return false; }
};

Ref<UIMakeVideo> OpenedMaker() {
  Provide<Permissions>(std::make_shared<AllowedBefore>());
  return UIMakeVideo::GetInstance();
}

// The record panel after two swipes to the left: the sepia look, with its title.
void OpenWithFilter() {
  const Ref<UIMakeVideo> maker = OpenedMaker();
  if (!maker) return;
  maker->LaunchPanel(true);
  maker->After(0.5, {maker, [maker] {
                       const auto filters = maker->Object()->GetComponentInChildren<UIMakeVideo_cameraPostProcess>();
                       if (!filters) return;
                       filters->Swipe(1);
                       filters->Swipe(1);
                     }});
}

void OpenChallenge() {
  if (const Ref<UIMakeVideo> maker = OpenedMaker()) maker->LetsParticipateHashtag("댄스챌린지");
}

void OpenDuet() {
  OpenedMaker();
  UIMakeVideo::MakeDuet(GlobalConfig::GetInstance()->ContentsURLPrefix + "videos/clip02.mp4");
}

// The second preview, as a screen that places it shows it.
void OpenDeviceCamera() {
  Provide<Permissions>(std::make_shared<AllowedBefore>());
  SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoDeviceCamera");
}

// The same once the shutter has been pressed.
void OpenDeviceCameraWithPhoto() {
  Provide<Permissions>(std::make_shared<AllowedBefore>());
  const auto preview = SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoDeviceCamera")
                           ->Child<UIMakeVideo_deviceCamera>("DeviceCamera");
  preview->After(0.5, {preview, [preview] { preview->TakePhoto(); }});
}

}  // namespace

void AddCameraGallery() {
  AddToGallery({"video_maker/camera_filter", OpenWithFilter, Stage::SignedIn, 2});
  AddToGallery({"video_maker/camera_challenge", OpenChallenge, Stage::SignedIn, 2});
  AddToGallery({"video_maker/duet", OpenDuet, Stage::SignedIn, 4});
  AddToGallery(
      {"video_maker/tutorial", [] { UIMakeVideo_tutorial::GetInstance()->LaunchPanel(true); }, Stage::Empty, 2});
  AddToGallery({"video_maker/device_camera", OpenDeviceCamera, Stage::Empty, 1});
  AddToGallery({"video_maker/device_camera_photo", OpenDeviceCameraWithPhoto, Stage::Empty, 1});
}

}  // namespace Trovi
