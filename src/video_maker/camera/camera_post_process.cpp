#include "video_maker/camera/camera_post_process.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/camera/maker_state.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

constexpr double kFirstCheckDelay = 0.2;

// A misspelt look in the template is logged: it would otherwise show the plain picture with no sign why.
FilterLook LookNamed(const std::string& name) {
  if (const std::optional<FilterLook> look = ParseEnum<FilterLook>(name)) return *look;
  Log::Warning("The camera filter \"" + name + "\" is no look; it shows the picture as is");
  return FilterLook::None;
}

}  // namespace

void UIMakeVideo_cameraPostProcess::Awake() {
  camera = GetComponent<CameraAsBackgroundExpand>();
  const Json profiles = Object()->Get("profiles");
  for (const Json& entry : profiles.Items()) {
    if (entry.Items().size() < 2) continue;
    a_processProfileList.push_back({entry.Items().at(0).AsString(), LookNamed(entry.Items().at(1).AsString())});
  }
}

// The maker is made around this object, so it is asked for once everything of its template has woken.
void UIMakeVideo_cameraPostProcess::Start() {
  if (const Ref<UIMakeVideo> maker = UIMakeVideo::Existing()) {
    _whileAlive.Add(maker->cb_changeActivePanel, this, [this](UIMakeVideo::SCENE_STATE) { ChkSwipe(); });
  }
}

void UIMakeVideo_cameraPostProcess::OnEnable() {
  After(kFirstCheckDelay, {this, &UIMakeVideo_cameraPostProcess::ChkSwipe});
}

// Unsubscribing is the subscription's own end, which never touches the maker's event and cannot throw, so there is no
// failed removal to log.
void UIMakeVideo_cameraPostProcess::OnDestroy() { ChkSwipe(); }

void UIMakeVideo_cameraPostProcess::ChkSwipe() {
  chkSwipeCoroutine.Stop();
  if (!MakerState::IsMakerOpen() || !MakerState::IsRecordPanel() || !Object()->ActiveInHierarchy()) return;
  // A template without looks has no profile 0 to apply: the swipes would index an empty list.
  if (a_processProfileList.empty()) return;
  i_processingIndex = 0;
  ApplyProfile(0, true);
  chkSwipeCoroutine = StartRoutine(SwipeRoutine());
}

Routine UIMakeVideo_cameraPostProcess::SwipeRoutine() {
  float pressedX = 0;
  while (camera) {
    const Input::Pointer& pointer = Input::Primary();
    if (pointer.pressed) pressedX = pointer.position.x;
    if (pointer.released) {
      const float dx = pointer.position.x - pressedX;
      if (std::abs(dx) > Screen::Size().x / 2) ApplyProfile(dx < 0 ? 1 : -1, false);
    }
    co_await NextFrame();
  }
}

void UIMakeVideo_cameraPostProcess::ApplyProfile(int direction, bool first) {
  const int count = static_cast<int>(a_processProfileList.size());
  if (count == 0) return;
  i_processingIndex = first ? 0 : (i_processingIndex + direction + count) % count;
  const DATA_POST_PROCESS_PROFILE_INFO& entry = a_processProfileList[i_processingIndex];
  // The composed picture is the recorded camera's post-processing: it draws whatever look it is given.
  if (camera) camera->Picture()->SetFilter(entry.profile);
  MakerState::ShowFilterTitle(first ? kSwipeHint : entry.s_title);
}

}  // namespace Trovi
