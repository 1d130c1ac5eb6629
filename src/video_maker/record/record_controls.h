#pragma once

#include <array>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "engine/base/color.h"
#include "engine/scene/tween.h"
#include "video_maker/shell/make_video_events.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

class UIMakeVideo_recordTimeControl;

// The capture button and its strip, which chooses between tapping (tap to start, tap to pause) and holding (record
// while the finger is down). It asks the record panel to start, pause and stop by events.
class UIMakeVideo_recoredControlUI final : public EventDispatcher {
 public:
  enum class CAPTURE_TYPE : int32_t { NONE = 0, TAB = 1, LONGPRESS = 2 };
  enum class DRAG_STATE : int32_t { NONE = 0, READY_DRAG = 1, DARG = 2, FLICKING = 3 };

  static constexpr const char* S_CHANGE_CAPTURE_TYPE = ChangeCaptureTypeEvent::S_CHANGE_CAPTURE_TYPE;
  static constexpr const char* S_START_RECORD_VIDEO = "startRecordVideoEvent";
  static constexpr const char* S_PAUSE_RECORD_VIDEO = "pauseRecordVideoEvent";
  static constexpr const char* S_STOP_RECORD_VIDEO = "stopRecordVideoEvent";
  static constexpr float f_dragThreshould = 8;

  // Ends a drag in progress and pauses a running segment; the drag watcher keeps running.
  void Reset();
  void SetEnabledBtns(bool enabled);
  void ChangeCaptureType(CAPTURE_TYPE type, bool b_clickedBtn);
  void StartRecord();
  void PauseRecord();
  void StopRecord();

  CAPTURE_TYPE curCaptureType() const { return _curCaptureType; }
  DRAG_STATE dragChangeTypeState() const { return _dragState; }
  bool IsRecording() const { return b_isRecording; }
  bool IsCompleted() const { return b_completeRecording; }
  Vector3 TapModePosition() const { return v3_tranCaptureTypeMaxPos; }
  Vector3 HoldModePosition() const { return v3_tranCaptureTypeMinPos; }

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void WireRecordPanel();
  void PressCapture();
  void ReleaseCapture();
  void ClickCapture();
  void PauseThenStop();
  void AfterSegmentRemoved();
  Routine WatchDrag();
  void BeginDrag(Vector2 pointer);
  void FollowDrag(Vector2 pointer);
  void ReleaseDrag(Vector2 pointer);
  bool Flick();
  float ClampStrip(float x) const;
  float StripMargin() const;
  void Animate(bool recording);
  void ColorLabels();

  Ref<Button> btn_captureTab;
  Ref<Button> btn_captureLongPress;
  Ref<Button> btn_startCapture;
  Ref<SceneObject> img_recordCircle;
  Ref<SceneObject> img_recordStroke;
  Ref<SceneObject> tran_captureType;
  Ref<UIMakeVideo_recordTimeControl> recordTimeControl;
  Color c_activeCaptureTypeColor;
  Color c_deactiveCaptureTypeColor;
  Color c_record_stateStart;
  Color c_record_stateEnd;
  bool b_dragingChangeType = false;
  bool b_isRecording = false;
  bool b_completeRecording = false;
  Vector3 v3_initTranCapturePos;
  Vector3 v3_tranCaptureTypeMinPos;
  Vector3 v3_tranCaptureTypeMaxPos;
  CAPTURE_TYPE _curCaptureType = CAPTURE_TYPE::NONE;
  DRAG_STATE _dragState = DRAG_STATE::NONE;
  RoutineHandle _dragWatcher;
  Vector2 _dragStart;
  Vector2 _dragPrev;
  float _dragOffset = 0;
  float _flick = 0;
  float _flickTarget = 0;
  Tween _stripTween;
  std::vector<Tween> _pulse;
};

// The time bar: fills against the clip's 30 s in output time (a segment at speed s adds its real length over s), marks
// where each segment began, deletes the last segment and offers the done button once 3 real seconds are recorded.
class UIMakeVideo_recordTimeControl final : public EventDispatcher {
 public:
  static constexpr const char* S_TIME_OUT_ELAPSE = "finishedTimeBarEvent";
  static constexpr const char* S_REQUEST_MINIMUM_RECORD = "requestMinimumRecord";
  static constexpr const char* S_CLEARALL_RECORDINFO = "clearAllRecordInfoEvent";
  static constexpr const char* S_REMOVE_PREV_SEGMENT = "removePrevSegmentEvent";
  static constexpr int i_minimumRecordTime = 3;
  static constexpr const char* kDeleteQuestion = "현재 세그먼트를 삭제하시겠습니까?’";

  struct RecordPartInfo {
    float f_curRecordTime = 0;
    float f_curRecordTimeWithTimeScale = 0;
    float f_startTimebarRatio = 0;
  };

  static Ref<UIMakeVideo_recordTimeControl> instance();

  void Reset();
  int GetRecordSegmentInfoCnt() const { return static_cast<int>(a_recordPartInfo.size()); }
  // Asks first, as the delete button does.
  void AskDeletePrevSegment();
  void DeletePrevSegment();
  void ClickDone();

  float f_curRecordTime = 0;               // real seconds recorded, all segments
  float f_curRecordTimeWithTimeScale = 0;  // output seconds, all segments
  float f_startEncodingTime = -1;
  bool b_timeoutFlag = false;
  float f_limitDuration = 30;
  const std::vector<RecordPartInfo>& Parts() const { return a_recordPartInfo; }
  float BarValue() const;
  int MarkCount() const { return static_cast<int>(a_appendDivideLinesSprites.size()); }

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnRecordState(const ChangeRecordStateEvent& event);
  void OnPanelShown();
  Routine Fill();
  void AddMark();
  void UpdateDeleteButton();
  void UpdateDoneButton();
  void SetBar(float value);

  Ref<Slider> progressbar_record;
  Ref<SceneObject> sprite_divideLinePrefabs;
  Ref<Button> btn_deletePrevSegment;
  Ref<Button> btn_minimumRecordTimeIcon;
  std::vector<RecordPartInfo> a_recordPartInfo;
  std::vector<Ref<SceneObject>> a_appendDivideLinesSprites;
  RoutineHandle _filling;
  Tween _rollBack;
  int _marksMade = 0;
};

// The five playback speeds, 0.3X to 3X; the chosen one is lit and told by "changeRecordSpeed".
class UIMakeVideo_recordSpeedUI final : public EventDispatcher {
 public:
  static constexpr const char* S_CHANGE_RECORD_SPEED = ChangeRecordSpeedEvent::S_CHANGE_RECORD_SPEED;
  static constexpr std::array<float, 5> a_speedData{0.3f, 0.5f, 1, 2, 3};
  static constexpr int kNormalSpeedIndex = 2;

  // Chooses 1X a moment later, telling it even when 1X was chosen.
  void Reset();
  float GetRecordSpeed() const;
  void SelectSpeed(int index);
  void LaunchPanel(bool show);
  void Toggle() { LaunchPanel(!b_showPanel); }
  bool IsShown() const { return b_showPanel; }
  int SelectedIndex() const { return i_selectedBtnIndex; }

 private:
  void Awake() override;
  void Start() override;
  void Press(int index);
  void Select(int index);
  void OnRecordState(const ChangeRecordStateEvent& event);

  Ref<Button> btn_recordSpeed;
  std::vector<Ref<Button>> a_recordSpeedBtns;
  Ref<SceneObject> img_activeSlectRect;
  bool b_showPanel = true;
  int i_selectedBtnIndex = -1;
  ChangeRecordSpeedEvent _speedEvent;
  Tween _highlight;
  Tween _fade;
};

}  // namespace Trovi
