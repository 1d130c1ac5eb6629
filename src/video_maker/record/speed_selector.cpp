/*
 * Lets the user pick a recording speed from a row of buttons and tells listeners which one was
 * chosen. A press goes through Press to Select, which stores the index, slides the highlight and
 * sends the speed; GetRecordSpeed later reads that same index. The record panel's state events
 * hide the selector while a segment records and fade it back in afterwards.
 */
#include "core/motion/elastic_motion.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"

namespace Trovi {
namespace {

constexpr double kHighlightSeconds = 0.45;
constexpr double kFadeSeconds = 1.3;
constexpr double kResetDelay = 0.1;

}  // namespace

float UIMakeVideo_recordSpeedUI::GetRecordSpeed() const {
  // Before the first frame no button is chosen yet (index -1), which would read outside the speeds: 1X then.
  if (i_selectedBtnIndex < 0 || i_selectedBtnIndex >= static_cast<int>(a_speedData.size())) return 1;
  return a_speedData[static_cast<size_t>(i_selectedBtnIndex)];
}

void UIMakeVideo_recordSpeedUI::Awake() {
  img_activeSlectRect = Child("img_activeSlectRect");
  for (size_t i = 0; i < a_speedData.size(); ++i) {
    const auto button = Child<Button>(Format("btn_speed_{0}", i));
    // "0.3X", "1X": the number in its shortest form.
    button->Object()->Child<Text>("Text")->SetPlainText(Format("{0}X", a_speedData[i]));
    a_recordSpeedBtns.push_back(button);
  }
  // The toggle button stands on the parent panel, not under the selector, and may be absent; Start
  // then leaves it unconnected.
  if (const auto panel = Object()->Parent()) btn_recordSpeed = panel->Find<Button>("btn_recordSpeed");
}

void UIMakeVideo_recordSpeedUI::Start() {
  i_selectedBtnIndex = kNormalSpeedIndex;
  for (int i = 0; i < static_cast<int>(a_recordSpeedBtns.size()); ++i) {
    a_recordSpeedBtns[static_cast<size_t>(i)]->OnClick.Add(this, [this, i] { Press(i); });
  }
  if (btn_recordSpeed) btn_recordSpeed->OnClick.Add(this, &UIMakeVideo_recordSpeedUI::Toggle);
  if (const auto panel = UIMakeVideo_recordVideo::instance()) {
    // Heard while hidden too: a pause brings the selector back.
    panel->AddEventListener(UIMakeVideo_recordVideo::S_CHANGE_RECORD_STATE, this,
                            &UIMakeVideo_recordSpeedUI::OnRecordState, {.b_ignoreInvisible = false});
  }
  LaunchPanel(true);
}

// Pressing the speed already chosen does nothing, so no second event goes out.
void UIMakeVideo_recordSpeedUI::Press(int index) {
  if (index != i_selectedBtnIndex) Select(index);
}

void UIMakeVideo_recordSpeedUI::SelectSpeed(int index) { Press(index); }

void UIMakeVideo_recordSpeedUI::Select(int index) {
  // SelectSpeed takes its index from callers outside the selector: one past the five buttons would read beyond them.
  if (index < 0 || index >= static_cast<int>(a_recordSpeedBtns.size())) return;
  i_selectedBtnIndex = index;
  _highlight.Stop();
  const Ref<SceneObject> button = a_recordSpeedBtns[static_cast<size_t>(index)]->Object();
  // Goes through world space because the highlight and the button need not share a parent.
  const Vector3 target = img_activeSlectRect->Parent()->WorldToLocal(button->Position());
  _highlight = Tween::MoveLocal(img_activeSlectRect, target, kHighlightSeconds).SetEase(Ease::OutExpo);
  if (const auto bounce = img_activeSlectRect->GetComponent<ElasticScaleBase>()) bounce->PlayButtonAni(-1, -1, -1, 1);
  DispatchEvent(_speedEvent.UpdateEvent(S_CHANGE_RECORD_SPEED, a_speedData[static_cast<size_t>(index)]));
}

// Calls Select directly, past the check in Press, so the highlight is placed and the event sent
// even when the normal speed is already chosen.
void UIMakeVideo_recordSpeedUI::Reset() {
  After(kResetDelay, {this, [this] { Select(kNormalSpeedIndex); }});
}

void UIMakeVideo_recordSpeedUI::LaunchPanel(bool show) {
  b_showPanel = show;
  if (!show) return Object()->SetActive(false);
  Object()->SetActive(true);
  _fade.Stop();
  Object()->SetOpacity(0);
  // Reads the flag when the fade ends, not when it starts: a selector hidden during the fade must
  // not come back on.
  _fade = Tween::Fade(Object(), 1, kFadeSeconds).OnComplete({this, [this] { Object()->SetActive(b_showPanel); }});
}

// READY_RECORD is left out: it follows a pause once the file is in, and handling it would start
// the fade over.
void UIMakeVideo_recordSpeedUI::OnRecordState(const ChangeRecordStateEvent& event) {
  if (event.recordState == MakeVideoRecordState::RECORDING) {
    LaunchPanel(false);
  } else if (event.recordState == MakeVideoRecordState::PAUSE_RECORD ||
             event.recordState == MakeVideoRecordState::STOP_RECORD) {
    LaunchPanel(true);
  }
}

}  // namespace Trovi
