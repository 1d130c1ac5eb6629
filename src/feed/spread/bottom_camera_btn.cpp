/*
 * Slides the record button up on a page and, on a press, opens the video maker. The page hands
 * over its hashtag through ShowCameraBtn or AssignHashtag, and the last one given is what Press
 * passes on. The tooltip follows a stored setting, which Press writes and UpdateTooltipState reads
 * each time the button is enabled.
 */
#include "feed/spread/bottom_camera_btn.h"

#include <utility>

#include "core/popup/notices.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "feed/spread/spread_page_data.h"
#include "platform/settings.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {

void BottomCameraBtn::Awake() {
  btn_gotoRecordScene = GetComponent<Button>();
  obj_tooltip = Object()->Parent()->Find("obj_tooltip");
}

void BottomCameraBtn::Start() { btn_gotoRecordScene->OnClick.Add(this, &BottomCameraBtn::Press); }

void BottomCameraBtn::OnEnable() { UpdateTooltipState(); }

void BottomCameraBtn::UpdateTooltipState() {
  if (obj_tooltip) obj_tooltip->SetActive(Use<Settings>().GetInt(S_PREFS_KEY_PARTICIPATE_RECORD) == 0);
}

void BottomCameraBtn::ShowCameraBtn(std::string hashtag) {
  Log::Debug("__BottomCameraBtn>ShowCameraBtn  !!!");
  s_hashTag = std::move(hashtag);
  const Ref<SceneObject> button = Object();
  // Recorded on the first show only: a later show may come in the middle of a slide, when the
  // button is not at its resting place.
  if (v3_initGotoRecordSceneBtn == Vector3{}) v3_initGotoRecordSceneBtn = button->LocalPosition();
  const Vector3 rest = v3_initGotoRecordSceneBtn;
  const Vector3 from = rest - Vector3{0, kRise, 0};
  // Hidden until the slide's first step, so that the delay does not show the button standing at
  // its old place.
  button->SetActive(false);
  Tween::StopAll(button.Get());
  Tween::Run(button.Get(), 0.7,
             {this,
              [button, from, rest, started = false](float f) mutable {
                if (!std::exchange(started, true)) button->SetActive(true);
                // With a rest height of 100 the slide starts at -200 and is at -50 when f is 0.5.
                button->SetLocalPosition(from + (rest - from) * f);
              }})
      .SetDelay(0.5)
      .SetEase(Ease::InOutBack);
}

void BottomCameraBtn::Press() {
  Use<Settings>().SetInt(S_PREFS_KEY_PARTICIPATE_RECORD, 1);
  if (obj_tooltip) obj_tooltip->SetActive(false);
  SpreadPageDataManager::AssignHashtag(s_hashTag);
  // Not a plain opening: a duet's mode outlives its maker and would make this recording a duet of the last partner's
  // video, and the maker reads no hashtag handed on, so a challenge page's recording would lose its challenge.
  OpenMaker(static_cast<int32_t>(UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE), s_hashTag);
}

void BottomCameraBtn::OpenMaker(int32_t makeVideoType, const std::string& hashtag) {
  // Set before the maker is fetched, so the mode changes even when there is no maker to open.
  UIMakeVideo::ChangeMakeVideoType(static_cast<UIMakeVideo::MAKE_VIDEO_TYPE>(makeVideoType));
  const auto maker = UIMakeVideo::GetInstance();
  if (!maker) return;
  if (hashtag.empty()) return maker->LaunchPanel(true, false);
  maker->LetsParticipateHashtag(hashtag);
}

}  // namespace Trovi
