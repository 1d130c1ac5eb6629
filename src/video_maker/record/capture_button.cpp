/*
 * Turns presses on the capture button into start, pause and stop events, and lets the user choose
 * the capture mode by tapping or dragging the strip. Awake measures the strip's resting places,
 * which the glide, the drag and Reset rely on; Start connects the buttons, the time bar and the
 * record panel. OnEnable returns to tap mode and starts WatchDrag, which reads the pointer every
 * frame and moves _dragState along. b_isRecording tells whether a segment is running, and the time
 * bar can end the clip through PauseThenStop.
 */
#include <algorithm>
#include <cmath>

#include "core/motion/elastic_motion.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"

namespace Trovi {
namespace {

constexpr double kStripSeconds = 0.5;
constexpr double kReenableSeconds = 0.4;
constexpr float kFlickGain = 1.2f;
constexpr float kFlickDamping = 0.9f;
// Share of the remaining distance closed in one frame: 100 becomes 60, then 36. It counts frames,
// not seconds.
constexpr float kFlickPull = 0.4f;

Color TemplateColor(const SceneObject& object, std::string_view name) {
  return Color::FromArgb(object.Get(name).AsString());
}

}  // namespace

void UIMakeVideo_recoredControlUI::Awake() {
  const SceneObject& self = *Object();
  btn_captureTab = Child<Button>("btn_captureTab");
  btn_captureLongPress = Child<Button>("btn_captureLongPress");
  btn_startCapture = Child<Button>("btn_startCapture");
  img_recordCircle = Child("img_recordCircle");
  img_recordStroke = Child("img_recordStroke");
  tran_captureType = Child("tran_captureType");
  c_activeCaptureTypeColor = TemplateColor(self, "c_activeCaptureTypeColor");
  c_deactiveCaptureTypeColor = TemplateColor(self, "c_deactiveCaptureTypeColor");
  c_record_stateStart = TemplateColor(self, "c_record_stateStart");
  c_record_stateEnd = TemplateColor(self, "c_record_stateEnd");
  // Taken here rather than on the first frame: the activation, which runs before it, puts the strip back at its
  // starting position, and would move it to the origin before that position was known.
  v3_initTranCapturePos = tran_captureType->LocalPosition();
  v3_tranCaptureTypeMaxPos = v3_initTranCapturePos;
  // The two resting places are one tab width apart: with the tap place at 0 and a tab 120 wide,
  // the hold place is at -120.
  const float tabWidth = btn_captureTab->Object()->Require<RectTransform>()->Size().x;
  v3_tranCaptureTypeMinPos = v3_initTranCapturePos - Vector3{tabWidth, 0, 0};
}

void UIMakeVideo_recoredControlUI::Start() {
  btn_captureTab->OnClick.Add(this, [this] { ChangeCaptureType(CAPTURE_TYPE::TAB, true); });
  btn_captureLongPress->OnClick.Add(this, [this] { ChangeCaptureType(CAPTURE_TYPE::LONGPRESS, true); });
  // All three handlers sit on one button, and each checks the mode itself: press and release serve
  // holding, the click serves tapping.
  btn_startCapture->OnPress.Add(this, &UIMakeVideo_recoredControlUI::PressCapture);
  btn_startCapture->OnRelease.Add(this, &UIMakeVideo_recoredControlUI::ReleaseCapture);
  btn_startCapture->OnClick.Add(this, &UIMakeVideo_recoredControlUI::ClickCapture);
  WireRecordPanel();
}

void UIMakeVideo_recoredControlUI::WireRecordPanel() {
  recordTimeControl = UIMakeVideo_recordTimeControl::instance();
  if (recordTimeControl) {
    recordTimeControl->AddEventListener(UIMakeVideo_recordTimeControl::S_TIME_OUT_ELAPSE, this,
                                        &UIMakeVideo_recoredControlUI::PauseThenStop);
    recordTimeControl->AddEventListener(UIMakeVideo_recordTimeControl::S_REQUEST_MINIMUM_RECORD, this,
                                        &UIMakeVideo_recoredControlUI::PauseThenStop);
    recordTimeControl->AddEventListener(UIMakeVideo_recordTimeControl::S_REMOVE_PREV_SEGMENT, this,
                                        &UIMakeVideo_recoredControlUI::AfterSegmentRemoved);
  }
  if (const auto panel = UIMakeVideo_recordVideo::instance()) {
    panel->AddEventListener(UIMakeVideo_recordVideo::S_SETINIT_STAGE, this, &UIMakeVideo_recoredControlUI::Reset);
  }
}

void UIMakeVideo_recoredControlUI::OnEnable() {
  _dragState = DRAG_STATE::READY_DRAG;
  // Passing false leaves the strip alone, as it is placed directly below. If tapping is already
  // chosen, the call changes nothing and sends no event.
  ChangeCaptureType(CAPTURE_TYPE::TAB, false);
  _dragWatcher = StartRoutine(WatchDrag());
  tran_captureType->SetLocalPosition(v3_initTranCapturePos);
  img_recordStroke->SetActive(false);
  const auto timeBar = UIMakeVideo_recordTimeControl::instance();
  // A full clip keeps the buttons off across a hide and show.
  SetEnabledBtns(!(timeBar && timeBar->b_timeoutFlag));
}

void UIMakeVideo_recoredControlUI::OnDisable() {
  if (b_isRecording) DispatchEvent(S_STOP_RECORD_VIDEO);
}

void UIMakeVideo_recoredControlUI::Reset() {
  b_completeRecording = false;
  b_dragingChangeType = false;
  // The watcher is not stopped here: this runs on "setInitStageEvent", which the record panel raises right after the
  // activation that started it, so a stopped watcher would leave the strip undraggable whenever the panel shows.
  // A drag in progress ends instead, its strip put at the chosen mode's place rather than left halfway.
  if (_dragState == DRAG_STATE::DARG || _dragState == DRAG_STATE::FLICKING) {
    _dragState = DRAG_STATE::READY_DRAG;
    tran_captureType->SetLocalPosition(_curCaptureType == CAPTURE_TYPE::LONGPRESS ? v3_tranCaptureTypeMinPos
                                                                                  : v3_tranCaptureTypeMaxPos);
  }
  img_recordStroke->SetActive(false);
  SetEnabledBtns(true);
  if (b_isRecording) PauseRecord();
  for (const Tween& tween : _pulse) tween.Stop();
  _pulse.clear();
}

void UIMakeVideo_recoredControlUI::SetEnabledBtns(bool enabled) {
  for (const auto& button : {btn_startCapture, btn_captureTab, btn_captureLongPress}) button->SetEnabled(enabled);
}

void UIMakeVideo_recoredControlUI::ChangeCaptureType(CAPTURE_TYPE type, bool b_clickedBtn) {
  if (type == _curCaptureType) return;
  _curCaptureType = type;
  // A click that ends a drag must not start this glide, since the flick is already moving the
  // strip. NONE keeps WatchDrag from starting or continuing a drag until the glide completes. When
  // b_clickedBtn is false, the caller places the strip.
  if (b_clickedBtn && !b_dragingChangeType) {
    _dragState = DRAG_STATE::NONE;
    _stripTween.Stop();
    const Vector3 target = type == CAPTURE_TYPE::TAB ? v3_tranCaptureTypeMaxPos : v3_tranCaptureTypeMinPos;
    _stripTween = Tween::MoveLocal(tran_captureType, target, kStripSeconds)
                      .SetEase(Ease::OutBack)
                      .OnComplete({this, [this] { _dragState = DRAG_STATE::READY_DRAG; }});
  }
  ColorLabels();
  DispatchEvent(ChangeCaptureTypeEvent(type == CAPTURE_TYPE::TAB));
}

void UIMakeVideo_recoredControlUI::ColorLabels() {
  if (_curCaptureType == CAPTURE_TYPE::NONE) return;
  const bool tap = _curCaptureType == CAPTURE_TYPE::TAB;
  btn_captureTab->Object()->Child<Text>("label")->SetColor(tap ? c_activeCaptureTypeColor : c_deactiveCaptureTypeColor);
  btn_captureLongPress->Object()->Child<Text>("label")->SetColor(tap ? c_deactiveCaptureTypeColor
                                                                     : c_activeCaptureTypeColor);
}

void UIMakeVideo_recoredControlUI::PressCapture() {
  if (_curCaptureType == CAPTURE_TYPE::LONGPRESS && !b_isRecording && !b_completeRecording) StartRecord();
}

void UIMakeVideo_recoredControlUI::ReleaseCapture() {
  // When a time-out has already paused the segment under the finger, b_isRecording is false and
  // the release does nothing.
  if (_curCaptureType == CAPTURE_TYPE::LONGPRESS && b_isRecording) PauseRecord();
}

void UIMakeVideo_recoredControlUI::ClickCapture() {
  if (_curCaptureType != CAPTURE_TYPE::TAB) return;
  if (b_isRecording) {
    PauseRecord();
  } else {
    StartRecord();
  }
}

void UIMakeVideo_recoredControlUI::StartRecord() {
  if (b_isRecording) {
    Log::Debug("UIMakeVideo_recoredControlUI>StartRecord: already recording");
    return PlayMakerSound(kMakerWarningSound);
  }
  const auto timeBar = UIMakeVideo_recordTimeControl::instance();
  // A full clip takes no further segment, so the button moves on to the next panel instead.
  if (timeBar && timeBar->b_timeoutFlag) {
    Log::Debug("UIMakeVideo_recoredControlUI>StartRecord: the clip is full");
    if (const auto panel = UIMakeVideo_recordVideo::instance()) panel->GotoNexPanel();
    return;
  }
  // Set before the event goes out, so a listener that asks IsRecording gets the new state.
  b_isRecording = true;
  img_recordStroke->SetActive(true);
  // A quick second tap would pause the segment just begun: 0.2 s after the start it is ignored,
  // 0.5 s after the start it works.
  btn_startCapture->SetInteractable(false);
  After(kReenableSeconds, {this, [this] { btn_startCapture->SetInteractable(true); }});
  Animate(true);
  DispatchEvent(S_START_RECORD_VIDEO);
}

void UIMakeVideo_recoredControlUI::PauseRecord() {
  if (!b_isRecording) return Log::Debug("UIMakeVideo_recoredControlUI>PauseRecord: not recording");
  b_isRecording = false;
  Animate(false);
  tran_captureType->SetActive(true);
  DispatchEvent(S_PAUSE_RECORD_VIDEO);
}

// Leaves the buttons off until Reset, a removed segment or the next activation can turn them on
// again. It does not clear b_isRecording, which is why PauseThenStop pauses first.
void UIMakeVideo_recoredControlUI::StopRecord() {
  b_completeRecording = true;
  SetEnabledBtns(false);
  DispatchEvent(S_STOP_RECORD_VIDEO);
}

void UIMakeVideo_recoredControlUI::PauseThenStop() {
  PauseRecord();
  StopRecord();
}

// A deletion clears the time bar's time-out, which is what kept the buttons off: left off, a clip cut back from full
// could not take another segment.
void UIMakeVideo_recoredControlUI::AfterSegmentRemoved() {
  const auto timeBar = UIMakeVideo_recordTimeControl::instance();
  if (!(timeBar && timeBar->b_timeoutFlag)) SetEnabledBtns(true);
}

void UIMakeVideo_recoredControlUI::Animate(bool recording) {
  // The pulses loop forever and write the same colour and scales as the closing tween, so the old
  // ones have to end before others start.
  for (const Tween& tween : _pulse) tween.Stop();
  _pulse.clear();
  const Ref<SceneObject> circle = img_recordCircle;
  const Ref<SceneObject> ring = img_recordStroke;
  const Color start = c_record_stateStart;
  const Color end = c_record_stateEnd;
  if (recording) {
    tran_captureType->SetActive(false);
    if (const auto bounce = circle->GetComponent<ElasticScaleBase>()) bounce->PlayButtonAni(-1, -1, -1, 1);
    _pulse.push_back(Tween::Run(this, 0.4,
                                {this,
                                 [circle, start, end](float t) {
                                   circle->Set("color", LerpUnclamped(start, end, t).ToArgb());
                                   circle->SetLocalScale(1 + 0.1f * t);
                                 }})
                         .SetLoops(Tween::kForever, Tween::Loop::PingPong));
    _pulse.push_back(Tween::Run(this, 0.3, {this, [ring](float t) { ring->SetLocalScale(1 + 0.1f * t); }})
                         .SetEase(Ease::InOutExpo)
                         .SetLoops(Tween::kForever, Tween::Loop::PingPong));
    return;
  }
  ring->SetActive(false);
  ring->SetLocalScale(1);
  const Color from = Color::FromArgb(circle->Get("color").AsString(), start);
  _pulse.push_back(Tween::Run(this, 0.3,
                              {this,
                               [circle, from, start](float t) {
                                 circle->Set("color", LerpUnclamped(from, start, t).ToArgb());
                                 // OutBack runs past 1 before it settles, and the unclamped blend
                                 // lets the circle dip with it: a t of 1.1 gives a scale of 0.99.
                                 circle->SetLocalScale(LerpUnclamped(1.1f, 1.0f, t));
                               }})
                       .SetEase(Ease::OutBack));
}

// The strip follows a finger that went down on either mode button, and glides to the nearer mode when let go.
Routine UIMakeVideo_recoredControlUI::WatchDrag() {
  // One step of the drag per frame: a press on a mode button moves READY_DRAG to DARG, letting go
  // moves it to FLICKING, and arrival brings READY_DRAG back. In NONE, while a tapped mode glides,
  // no step is taken.
  while (true) {
    const auto pointer = Input::Primary();
    if (_dragState == DRAG_STATE::READY_DRAG && pointer.pressed) {
      // The topmost item under the pointer stands for the ray against the "UI" layer: the canvas's items carry no
      // colliders or layers here, and the engine answers which one lies under a point.
      const Ref<SceneObject> touched = PointerEvents::ObjectAt(pointer.position);
      if (touched && (touched->IsInside(btn_captureTab->Object().Get()) ||
                      touched->IsInside(btn_captureLongPress->Object().Get()))) {
        BeginDrag(pointer.position);
      }
    } else if (_dragState == DRAG_STATE::DARG) {
      if (pointer.held) {
        FollowDrag(pointer.position);
      } else {
        ReleaseDrag(pointer.position);
      }
    } else if (_dragState == DRAG_STATE::FLICKING && Flick()) {
      _dragState = DRAG_STATE::READY_DRAG;
      // Cleared on arrival rather than on release, so that a click raised by letting go still
      // finds it set and starts no glide.
      b_dragingChangeType = false;
    }
    co_await NextFrame();
  }
}

float UIMakeVideo_recoredControlUI::StripMargin() const {
  return btn_captureTab->Object()->Require<RectTransform>()->Size().x / 2;
}

float UIMakeVideo_recoredControlUI::ClampStrip(float x) const {
  // Half a tab of slack beyond either resting place: with places at -120 and 0 and a tab 120 wide,
  // x stays within -180 to 60.
  return std::clamp(x, v3_tranCaptureTypeMinPos.x - StripMargin(), v3_tranCaptureTypeMaxPos.x + StripMargin());
}

void UIMakeVideo_recoredControlUI::BeginDrag(Vector2 pointer) {
  _dragState = DRAG_STATE::DARG;
  // Tweens run on inactive objects: a mode tap's glide begun before the last deactivation would still pull the strip
  // away from the finger.
  _stripTween.Stop();
  const auto parent = tran_captureType->Parent()->Require<RectTransform>();
  _dragStart = pointer;
  _dragPrev = pointer;
  // Keeps the grabbed point under the finger: with the strip at 0 and the finger at 40 the offset
  // is -40, so a finger at 10 puts the strip at -30.
  _dragOffset = tran_captureType->LocalPosition().x - parent->ScreenToLocal(pointer).x;
}

void UIMakeVideo_recoredControlUI::FollowDrag(Vector2 pointer) {
  const auto parent = tran_captureType->Parent()->Require<RectTransform>();
  Vector3 place = tran_captureType->LocalPosition();
  place.x = ClampStrip(parent->ScreenToLocal(pointer).x + _dragOffset);
  tran_captureType->SetLocalPosition(place);
  // Compares one frame's travel on the screen, not the whole drag: 9 in a frame sets the flag, 8
  // does not.
  if (std::abs(pointer.x - _dragPrev.x) > f_dragThreshould) b_dragingChangeType = true;
  _dragPrev = pointer;
}

void UIMakeVideo_recoredControlUI::ReleaseDrag(Vector2 pointer) {
  const auto parent = tran_captureType->Parent()->Require<RectTransform>();
  _flick = (parent->ScreenToLocal(pointer).x - parent->ScreenToLocal(_dragPrev).x) * kFlickGain;
  const float projected = tran_captureType->LocalPosition().x + _flick;
  // The flick counts toward the choice: with places at -120 and 0, a strip at -50 and a flick of
  // -24 project to -74, nearer to hold, though -50 alone is nearer to tap. An equal distance falls
  // to tap.
  const bool hold = std::abs(projected - v3_tranCaptureTypeMinPos.x) < std::abs(projected - v3_tranCaptureTypeMaxPos.x);
  ChangeCaptureType(hold ? CAPTURE_TYPE::LONGPRESS : CAPTURE_TYPE::TAB, false);
  _flickTarget = hold ? v3_tranCaptureTypeMinPos.x : v3_tranCaptureTypeMaxPos.x;
  _dragState = DRAG_STATE::FLICKING;
}

// Each frame adds the fading flick, then pulls toward the target: from -50 with a flick of -24 and
// a target of -120, x goes to -74 and then to -92.4, and the next flick is -21.6. The glide ends
// within 1 unit of the target, without snapping onto it.
bool UIMakeVideo_recoredControlUI::Flick() {
  Vector3 place = tran_captureType->LocalPosition();
  place.x = ClampStrip(place.x + _flick);
  place.x += (_flickTarget - place.x) * kFlickPull;
  _flick *= kFlickDamping;
  tran_captureType->SetLocalPosition(place);
  return std::abs(place.x - _flickTarget) < 1;
}

}  // namespace Trovi
