#pragma once

#include <cstdint>

#include "ar_hunt/states/ar_view_state_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace Trovi {

// The battle of a normal hunt: the reward notice, the countdown, then one tap marker after another against the clock.
class BattleState : public ARViewStateBase {
 public:
  enum class SUB_STATE { None, Notice, Countdown, Battle, PhaseChange, CounterAttack };

  BattleState(Ref<HuntScreen> uiArView, Ref<ARViewGameManager> manager);
  void EnterState() override;
  void ExitState() override;
  void UpdateState() override;

  void ChangeSubState(SUB_STATE subState);
  SUB_STATE CurSubState() const { return _curSubState; }
  uint8_t CurPhase() const { return _curPhase; }
  // A marker reported itself done: the next may come after the hit delay.
  void SetEnableMovingMarker();
  // Puts the next free marker out; false when all four are still busy, and it is tried again next frame.
  bool SelectMovingMarker();
  void SetBattleUI();
  // The fight is drawn over the snapshot: the phone's camera, its tracking and the gyroscope's turning stop.
  void LeaveArMode();

 protected:
  virtual void InitMarker();
  // Reads the clock; true when it ran out, and the battle is over.
  bool UpdateTimer();
  // The guided first hunt stops the clock. The boss battle's timer differs from this one only in never stopping, so it
  // replaces this hook rather than the whole of UpdateTimer.
  virtual bool FreezesClock() const { return IsHuntingTutorial(); }
  virtual void InitMonsterUI();
  virtual void CalcNodeCount() {}
  virtual void SetMarkerPos() {}
  virtual void EnterSubState(SUB_STATE subState);
  virtual void ExitSubState(SUB_STATE subState);
  // The guide's pause as the countdown starts. The boss battle keeps it: its own pause at the first counter attack
  // hides this name but does not replace it.
  void SetTutorialUI();
  virtual float HitDelaySeconds() const;
  bool IsHuntingTutorial() const;
  void HideAllMarkers();

  bool _enableMovingMarker = false;
  float _timer = 0;
  SUB_STATE _curSubState = SUB_STATE::None;
  uint8_t _curPhase = 1;
  bool _visibleNode = true;

 private:
  Routine NoticeRoutine();
  Routine CountdownRoutine();
  Routine HitDelay(float seconds);
  Routine BossTutorialPause();
  void SetNoticeOrBoss();

  Subscription _whileEntered;
};

}  // namespace Trovi
