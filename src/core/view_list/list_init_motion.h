#pragma once

#include "core/events/event_dispatcher.h"
#include "core/view_list/view_list_events.h"

namespace Trovi {

class QuarnoViewListUGUI;

// Plays a list's lines in, one after another with an overshoot, the last line first; and out again, the far lines
// first. It sits beside the list, which is disabled while a motion runs and enabled when line 0 has come in.
// The settings can be given as template properties of the same names.
class QuarnoViewListInitMotionUGUI : public EventDispatcher {
 public:
  enum class SLIDE_STATE { NONE, START_MOTION, STAY, EXIT_MOTION };

  static constexpr const char* S_START_INIT_MOTION_LISTITEM_EVENT = "startInitMotionListEvent";
  static constexpr const char* S_COMPLETE_INIT_MOTION_EVENT = "completeInitMotionEvent";
  static constexpr const char* S_COMPLETE_EXITSLIDE_MOITION_EVENT = "completeExitSlideMotionEvent";

  float f_startFirstListDelayTime = 0.3f;
  float f_startLastListDelayTime = 0;
  float f_startFirstDurationTime = 0.2f;
  float f_startLastDurationTime = 0.6f;
  float f_startInitMotionDelayTime = 0;
  int i_initMoveDir = -1;  // from above, or from the left
  float (*startInitEase)(float, float, float) = nullptr;

  void StartInitMotion(Ref<QuarnoViewListUGUI> list, float f_delayTime);
  void StartExitSlideMotion();
  // Items stay where they are.
  void StopInitMotion() { StopAllRoutines(); }
  void SetInitItemInvisible();
  void ChangeSlideState(SLIDE_STATE state) { slideState = state; }
  SLIDE_STATE _slideState() const { return slideState; }

  Routine InitSlideMotionExec(int i_lineIndex);
  Routine ExitSlideMotionExec(int i_lineIndex);

 private:
  void Awake() override;
  void Start() override;
  // M: the last line that the rows reach, within the pool.
  int LastFilledLine() const;
  void RaiseOnList();

  int i_rollingHNum = 0;
  SLIDE_STATE slideState = SLIDE_STATE::NONE;
  Ref<QuarnoViewListUGUI> viewList;
  QuarnoViewListDragNFlinkingEvent evtDragNFlinkgObj;
};

}  // namespace Trovi
