#include "video_maker/upload/post_gallery.h"

#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/http.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/register.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using State = UIMakeVideo::SCENE_STATE;
using Popup = UIMakeVideo::POPUP_GENRE;
constexpr const char* kServerClip = "live/videos/clip03.mp4";

constexpr int kPermissionChecks = 40;

// The clip arrives as the combined recording would, and the maker goes on to its preview.
void FetchClip(Ref<UIMakeVideo> maker, void (*after)(UIMakeVideo&)) {
  Http::Client().Send({.url = Use<Configuration>().Text("contents_url") + kServerClip},
                      {maker.Get(), [maker, after](const HttpResponse& clip) {
                         if (!clip.Ok()) return;
                         const std::string file = UIMakeVideo_recordVideo::GetRecordVideoFilePath();
                         Files::CreateFolder(Files::FolderOf(file));
                         Files::Write(file, clip.body);
                         maker->ActivePanel(State::VIEW_RECORD_VIDEO, true);
                         after(*maker);
                       }});
}

// The gallery's phone says yes to the maker's camera and microphone questions, as the member would, until the maker
// stands on its record panel.
void AllowThenFetch(Ref<UIMakeVideo> maker, void (*after)(UIMakeVideo&), int checksLeft) {
  if (!maker) return;
  if (maker->currentState() == State::RECORD_VIDEO) return FetchClip(maker, after);
  const Ref<SceneObject> allow = SceneObject::FindAnywhere("Allow_Btn");
  if (allow && allow->ActiveInHierarchy()) allow->GetComponent<Button>()->OnClick();
  if (checksLeft > 0) {
    maker->After(0.1, {maker.Get(), [maker, after, checksLeft] { AllowThenFetch(maker, after, checksLeft - 1); }});
  }
}

// The maker on its preview of one of the server's clips, as if the camera had recorded it; then `after` on it.
void OpenPreview(void (*after)(UIMakeVideo&)) {
  AllowMakerBeforehand();
  const Ref<UIMakeVideo> maker = UIMakeVideo::GetInstance();
  if (!maker) return;
  maker->LaunchPanel(true);
  AllowThenFetch(maker, after, kPermissionChecks);
}

void ShowPreview(UIMakeVideo&) {}
void ShowSounds(UIMakeVideo& maker) { maker.LaunchPopup(Popup::SELECT_SND); }
void ShowVolumes(UIMakeVideo& maker) { maker.LaunchPopup(Popup::VOLUME_CONTROL); }
void ShowUpload(UIMakeVideo& maker) { maker.ActivePanel(State::UPDATE_PANEL, true); }

void AddEntry(const char* name, Action open) {
  AddToGallery({.name = name, .open = open, .stage = GalleryEntry::Stage::SignedIn, .settleSeconds = 6});
}

}  // namespace

void AddVideoMakerPostToGallery() {
  AddEntry("video_maker/preview", [] { OpenPreview(ShowPreview); });
  AddEntry("video_maker/sound_popup", [] { OpenPreview(ShowSounds); });
  AddEntry("video_maker/volume_popup", [] { OpenPreview(ShowVolumes); });
  AddEntry("video_maker/upload", [] { OpenPreview(ShowUpload); });
  AddToGallery({.name = "video_maker/upload_map",
                .open = [] { SceneObject::Instantiate("Prefabs/UIMakeVideo/UploadPanelMap"); },
                .settleSeconds = 5});
}

}  // namespace Trovi
