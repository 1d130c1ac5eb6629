/*
 * Keeps the recorded time and shows it as a filling bar, with a mark where a later segment begins.
 * The record panel's state events drive it: RECORDING saves the current totals and starts the Fill
 * routine, while a pause or stop ends that routine. The saved totals form a stack, so deleting the
 * last segment restores the times and bar value from before it. The done and delete buttons follow
 * from these totals, and the panel learns of a deletion, a time-out or a request to finish through
 * events.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_notice.h"

namespace Trovi {
namespace {

struct TimeBarSlot {
  Ref<UIMakeVideo_recordTimeControl> bar;
};

constexpr double kRollBackSeconds = 0.5;
constexpr double kMarkGoesAfter = 0.25;

}  // namespace

Ref<UIMakeVideo_recordTimeControl> UIMakeVideo_recordTimeControl::instance() { return PerRun<TimeBarSlot>().bar; }

void UIMakeVideo_recordTimeControl::Awake() {
  PerRun<TimeBarSlot>().bar = this;
  f_limitDuration = UIMakeVideo_recordVideo::f_recordingDuration;
  progressbar_record = Child<Slider>("progressbar_record");
  progressbar_record->SetRange(0, 1);
  sprite_divideLinePrefabs = Child("sprite_divideLinePrefabs");
  // The delete and done buttons stand beside the capture button, elsewhere on the record panel.
  const Ref<SceneObject> panel = Object()->Parent();
  btn_deletePrevSegment = panel->Child<Button>("btn_deletePrevSegment");
  btn_minimumRecordTimeIcon = panel->Child<Button>("btn_minimumRecordTimeIcon");
}

void UIMakeVideo_recordTimeControl::OnDestroy() {
  // Clears the slot only while it still holds this bar, so a newer one that has registered itself
  // stays reachable.
  if (PerRun<TimeBarSlot>().bar.Get() == this) PerRun<TimeBarSlot>().bar = nullptr;
}

void UIMakeVideo_recordTimeControl::Start() {
  btn_deletePrevSegment->OnClick.Add(this, &UIMakeVideo_recordTimeControl::AskDeletePrevSegment);
  btn_minimumRecordTimeIcon->OnClick.Add(this, &UIMakeVideo_recordTimeControl::ClickDone);
  if (const auto panel = UIMakeVideo_recordVideo::instance()) {
    panel->AddEventListener(UIMakeVideo_recordVideo::S_CHANGE_RECORD_STATE, this,
                            &UIMakeVideo_recordTimeControl::OnRecordState);
    panel->AddEventListener(UIMakeVideo_recordVideo::S_SETINIT_STAGE, this,
                            &UIMakeVideo_recordTimeControl::OnPanelShown);
  }
  Reset();
}

void UIMakeVideo_recordTimeControl::OnEnable() { UpdateDoneButton(); }

// Back from the preview, the done button answers again: it was switched off when it was last pressed.
void UIMakeVideo_recordTimeControl::OnPanelShown() {
  btn_minimumRecordTimeIcon->SetEnabled(true);
  UpdateDoneButton();
}

void UIMakeVideo_recordTimeControl::Reset() {
  b_timeoutFlag = false;
  f_curRecordTime = 0;
  f_curRecordTimeWithTimeScale = 0;
  // -1 stands for nothing started since the reset; ClickDone and DeletePrevSegment both test for
  // it.
  f_startEncodingTime = -1;
  for (const auto& mark : a_appendDivideLinesSprites) {
    if (mark) mark->Destroy();
  }
  a_appendDivideLinesSprites.clear();
  a_recordPartInfo.clear();
  _marksMade = 0;
  _rollBack.Stop();
  _filling.Stop();
  SetBar(0);
  btn_deletePrevSegment->SetInteractable(true);
  btn_minimumRecordTimeIcon->Object()->SetActive(false);
  btn_minimumRecordTimeIcon->SetEnabled(true);
  UpdateDeleteButton();
}

float UIMakeVideo_recordTimeControl::BarValue() const { return progressbar_record->Value(); }

void UIMakeVideo_recordTimeControl::SetBar(float value) { progressbar_record->SetValueWithoutNotify(value); }

void UIMakeVideo_recordTimeControl::OnRecordState(const ChangeRecordStateEvent& event) {
  using State = MakeVideoRecordState;
  if (event.recordState == State::RECORDING) {
    // Fill divides by the limit, so without a positive one neither the routine nor a segment entry
    // is started.
    if (f_limitDuration <= 0) {
      Log::Warning("UIMakeVideo_recordTimeControl: no clip limit");
    } else {
      f_startEncodingTime = f_curRecordTime;
      _filling.Stop();
      // A deletion's roll-back still running would pull the filling bar back to the deleted segment's start.
      _rollBack.Stop();
      _filling = StartRoutine(Fill());
      btn_minimumRecordTimeIcon->SetEnabled(true);
      // Fill waits a frame before it adds anything, so these are still the totals at the segment's
      // start, which a deletion goes back to.
      a_recordPartInfo.push_back({f_curRecordTime, f_curRecordTimeWithTimeScale, BarValue()});
      // The first segment starts at the bar's left end and gets no mark.
      if (f_curRecordTime > 0 && f_curRecordTime < f_limitDuration && a_recordPartInfo.size() >= 2) AddMark();
    }
  } else if (event.recordState == State::PAUSE_RECORD || event.recordState == State::STOP_RECORD) {
    _filling.Stop();
    const auto panel = UIMakeVideo_recordVideo::instance();
    // Once stopped, the start equals the current time, which ClickDone takes as nothing new to
    // finish.
    if (panel && panel->curRecordState() == State::STOP_RECORD) f_startEncodingTime = f_curRecordTime;
  }
  UpdateDeleteButton();
}

// Runs two totals: real seconds, and seconds divided by the speed, which is the clip's length
// after conversion. The bar follows the second. The speed is read once, so a segment fills at one
// rate throughout.
Routine UIMakeVideo_recordTimeControl::Fill() {
  const auto panel = UIMakeVideo_recordVideo::instance();
  const float speed = panel ? panel->GetCurrentSegmentRecordSpeed() : 1;
  while (true) {
    co_await NextFrame();
    const auto step = static_cast<float>(Time::Delta());
    f_curRecordTime += step;
    // A frame of 0.03 s adds 0.015 s at speed 2 and 0.06 s at speed 0.5.
    f_curRecordTimeWithTimeScale += step / speed;
    UpdateDoneButton();
    const float value = std::min(1.0f, f_curRecordTimeWithTimeScale / f_limitDuration);
    SetBar(value);
    if (value >= 1) break;
  }
  // Flag, capped time and hidden button are all set before the event, so that listeners find the
  // final values.
  b_timeoutFlag = true;
  f_curRecordTime = std::min(f_limitDuration, f_curRecordTime);
  btn_minimumRecordTimeIcon->Object()->SetActive(false);
  DispatchEvent(S_TIME_OUT_ELAPSE);
}

// Compares real recorded seconds, not the speed-adjusted ones the bar shows.
void UIMakeVideo_recordTimeControl::UpdateDoneButton() {
  btn_minimumRecordTimeIcon->Object()->SetActive(f_curRecordTime >= static_cast<float>(i_minimumRecordTime));
}

void UIMakeVideo_recordTimeControl::UpdateDeleteButton() {
  const auto panel = UIMakeVideo_recordVideo::instance();
  const bool recording = panel && panel->curRecordState() == MakeVideoRecordState::RECORDING;
  btn_deletePrevSegment->Object()->SetActive(!a_recordPartInfo.empty() && !recording);
}

void UIMakeVideo_recordTimeControl::AddMark() {
  const Ref<SceneObject> mark = sprite_divideLinePrefabs->Clone(sprite_divideLinePrefabs->Parent());
  // The counter does not go back on a deletion, so a name is not used again before the next reset.
  mark->SetName(Format("divideLine_{0}", _marksMade++));
  mark->SetActive(true);
  a_appendDivideLinesSprites.push_back(mark);
  const Ref<SceneObject> bar = progressbar_record->Object();
  const float width = bar->Require<RectTransform>()->Size().x;
  const Vector3 barPlace = mark->Parent()->WorldToLocal(bar->Position());
  Vector3 place = sprite_divideLinePrefabs->LocalPosition();
  // Measured from the bar's centre: with the centre at 0, a width of 400 and a value of 0.25, the
  // mark lands at -200 + 100 = -100.
  place.x = barPlace.x - width / 2 + width * BarValue();
  mark->SetLocalPosition(place);
}

void UIMakeVideo_recordTimeControl::ClickDone() {
  // Exact comparison works here because the start is a copy of the current time, which only Fill
  // moves on. Equal means nothing was recorded since the last stop or deletion, so the panel
  // combines at once; otherwise the event below asks for the recording to be finished first.
  if (f_startEncodingTime != -1 && f_curRecordTime == f_startEncodingTime) {
    if (a_recordPartInfo.empty()) return PlayMakerSound(kMakerWarningSound);
    if (const auto panel = UIMakeVideo_recordVideo::instance()) panel->GotoNexPanel();
    return;
  }
  DispatchEvent(S_REQUEST_MINIMUM_RECORD);
  btn_minimumRecordTimeIcon->SetEnabled(false);
  PlayMakerSound();
}

void UIMakeVideo_recordTimeControl::AskDeletePrevSegment() {
  PlayMakerSound();
  AskMakerYesNo(kDeleteQuestion, {this, &UIMakeVideo_recordTimeControl::DeletePrevSegment});
}

void UIMakeVideo_recordTimeControl::DeletePrevSegment() {
  if (a_recordPartInfo.empty()) return Log::Debug("UIMakeVideo_recordTimeControl: no segment to delete");
  // A copy, because the entry is popped further down while its values are still needed.
  const RecordPartInfo last = a_recordPartInfo.back();
  btn_deletePrevSegment->SetInteractable(false);
  _rollBack.Stop();
  _rollBack =
      Tween::Value(this, BarValue(), last.f_startTimebarRatio, kRollBackSeconds, [this](float value) { SetBar(value); })
          .SetEase(Ease::OutExpo)
          .OnComplete({this, [this] {
                         // Checked when the animation ends, by which time the entry has been
                         // popped: an empty list means the first segment was the one deleted.
                         if (a_recordPartInfo.empty()) {
                           SetBar(0);
                           f_startEncodingTime = 0;
                           f_curRecordTimeWithTimeScale = 0;
                         }
                         btn_deletePrevSegment->SetInteractable(true);
                       }});
  After(kMarkGoesAfter, {this, [this] {
                           // Deleting the first segment normally ends here, since it has no mark.
                           if (a_appendDivideLinesSprites.empty())
                             return Log::Debug("UIMakeVideo_recordTimeControl: no mark left");
                           if (a_appendDivideLinesSprites.back()) a_appendDivideLinesSprites.back()->Destroy();
                           a_appendDivideLinesSprites.pop_back();
                         }});
  b_timeoutFlag = false;
  // The totals go back at once while the bar is still rolling. With segments begun at 0 s and 4 s,
  // deleting the second returns the time to 4 s.
  f_curRecordTime = last.f_curRecordTime;
  f_curRecordTimeWithTimeScale = last.f_curRecordTimeWithTimeScale;
  if (f_startEncodingTime != -1) f_startEncodingTime = last.f_curRecordTime;
  a_recordPartInfo.pop_back();
  UpdateDeleteButton();
  btn_minimumRecordTimeIcon->SetEnabled(f_curRecordTime >= static_cast<float>(i_minimumRecordTime));
  UpdateDoneButton();
  // Sent after the totals are restored, because the panel reads the speed-adjusted time from this
  // bar while removing its own segment.
  DispatchEvent(S_REMOVE_PREV_SEGMENT);
  if (a_recordPartInfo.empty()) DispatchEvent(S_CLEARALL_RECORDINFO);
}

}  // namespace Trovi
