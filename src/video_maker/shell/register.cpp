#include "video_maker/shell/register.h"

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/gallery.h"
#include "net/links.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "video_maker/combine/record_combine.h"
#include "video_maker/permission/ui_make_video_permission_panel.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_camera_picture.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/shell/popup_base.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

// The network keeps its notices off the recording screen while a maker exists.
struct MakerPresence final : VideoMakerPresence {
  bool IsActive() const override { return UIMakeVideo::IsActive(); }
};

// The desktop phone keeps the player's answers in its settings; the gallery answers for the player beforehand.
void AnswerBeforehand(std::string_view permission, const char* answer) {
  Use<Settings>().SetString("desktop.permission." + std::string(permission), answer);
}

void OpenMaker() {
  AllowMakerBeforehand();
  if (const auto maker = UIMakeVideo::GetInstance()) maker->LaunchPanel(true, false);
}

// The microphone refused for good: the panel waits with its button, the camera picture running behind it.
void OpenPermissionPanel() {
  AllowMakerBeforehand();
  AnswerBeforehand(Permissions::kMicrophone, "never");
  if (const auto maker = UIMakeVideo::GetInstance()) maker->LaunchPanel(true, false);
}

// The record panel part way through a clip: two segments in, the second at 2X, past the 3 s that offer the done
// button.
void OpenRecordingMaker() {
  OpenMaker();
  const auto panel = UIMakeVideo_recordVideo::instance();
  if (!panel) return;
  const auto capture = panel->Object()->Child<UIMakeVideo_recoredControlUI>("recoredControlUI");
  const auto speeds = panel->Object()->Child<UIMakeVideo_recordSpeedUI>("recordSpeedUI");
  // The panel hears its buttons from its first frame on.
  capture->After(0.2, {capture.Get(), [capture, speeds] {
                         capture->StartRecord();
                         capture->After(
                             1.6, {capture.Get(), [capture, speeds] {
                                     capture->PauseRecord();
                                     speeds->SelectSpeed(3);
                                     capture->After(
                                         0.6,
                                         {capture.Get(), [capture] {
                                            capture->StartRecord();
                                            capture->After(1.8, {capture.Get(), [capture] { capture->PauseRecord(); }});
                                          }});
                                   }});
                       }});
}

}  // namespace

void AllowMakerBeforehand() {
  for (const std::string_view permission :
       {Permissions::kCamera, Permissions::kMicrophone, Permissions::kReadStorage, Permissions::kWriteStorage}) {
    AnswerBeforehand(permission, "granted");
  }
}

void RegisterVideoMakerShell() {
  Provide<VideoMakerPresence>(std::make_shared<MakerPresence>());
  RegisterComponents<UIMakeVideo, UIMakeVideo_PanelBase, UIMakeVideo_popupBase, MakerCameraPicture,
                     UIMakeVideo_permissionPanel, UIMakeVideo_recordVideo, UIMakeVideo_recoredControlUI,
                     UIMakeVideo_recordTimeControl, UIMakeVideo_recordSpeedUI, UIMakeVideo_recordCombineRecordFile>();
  AddToGallery({"video_maker/record", OpenMaker, GalleryEntry::Stage::Empty, 1.5});
  AddToGallery({"video_maker/record_segments", OpenRecordingMaker, GalleryEntry::Stage::Empty, 6});
  AddToGallery({"video_maker/permission", OpenPermissionPanel, GalleryEntry::Stage::Empty, 1.5});
}

}  // namespace Trovi
