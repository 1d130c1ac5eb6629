/*
 * Answers questions about the open maker, its type, its scene and the camera permission by asking
 * UIMakeVideo and its permission panel anew on each call. Nothing is kept here, and where a
 * question needs the maker's instance and none exists, the answer is false or empty.
 */
#include "video_maker/camera/maker_state.h"

#include "video_maker/permission/ui_make_video_permission_panel.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi::MakerState {

bool IsMakerOpen() { return UIMakeVideo::IsActive(); }

bool IsDuet() { return UIMakeVideo::makeVideoType() == UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET; }

bool IsRecordPanel() {
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  return maker && maker->currentState() == UIMakeVideo::SCENE_STATE::RECORD_VIDEO;
}

bool HasCameraPermission() {
  return UIMakeVideo_permissionPanel::HasPermission(UIMakeVideo_permissionPanel::PERMISSION_PROP::CAMERA);
}

bool IsChallenge() {
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  return maker && maker->participateType() == UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG;
}

// The second Existing() is dereferenced unchecked because IsChallenge() is true only when a maker
// exists.
std::string ChallengeHashtag() { return IsChallenge() ? UIMakeVideo::Existing()->s_challengeHashtagName() : ""; }

void ShowFilterTitle(const std::string& title) {
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  if (const Ref<UIMakeVideo_recordVideo> record = maker ? maker->RecordPanel() : nullptr) {
    record->ChangePostprocessMode(title);
  }
}

}  // namespace Trovi::MakerState
