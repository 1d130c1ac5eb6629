#pragma once

#include "core/motion/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace Trovi {

// Moves its object from one local position to another along two curves, one for x and one for y, whose value is the
// share of the way done (1 is the target). Template: `property var aniXCurve: [[0, 0], [0.6, 1.1], [1, 1]]`, and
// `aniYCurve`; `f_oneCycleTime`, `f_startDelayTime` and `f_repeatDelayTime` may be given too.
class QuarnoElasticMove final : public Component {
 public:
  static constexpr const char* S_COMPLETE_ELASTIC_MOVE = "completeElasticMove";

  float f_oneCycleTime = 3;
  float f_startDelayTime = 0;
  float f_repeatDelayTime = 1;
  AnimationCurve aniXCurve;
  AnimationCurve aniYCurve;
  int i_playRepeatCnt = 1;  // -1 repeats without end
  Callback<void(float)> updateCallbackFunc;
  Action completeCallbackFunc;
  Action startCallbackFunc;

  // -1 takes the component's cycle or start delay. Nothing starts while the object itself is hidden.
  void PlayAni(Vector3 v3_sPos, Vector3 v3_tPos, Callback<void(float)> updateCallbackFunc = nullptr,
               Action completeCallbackFunc = nullptr, Action startCallbackFunc = nullptr, float f_tweenTime = -1,
               float f_tweenStartDelayTime = -1, int i_playRepeatCnt = 1);
  // Leaves the object where it is, and calls nothing.
  void StopAni() { StopAllRoutines(); }

 private:
  void Awake() override;
  Routine MoveRoutine(Vector3 from, Vector3 to, float cycle, float delay);
};

// What the two bouncing scale components share: each frame of a cycle the scale is the curves' values times
// f_scaleRatio. Template: `aniXCurve` and `aniYCurve`, whose value at 1 is the scale kept after a bounce.
class ElasticScaleBase : public Component {
 public:
  bool b_touchEnabled = true;
  bool b_hoverElastic = false;
  bool b_pressElastic = true;  // bounce on press, or else on release
  float f_oneCycleTime = 3;
  float f_repeatDelayTime = 1;
  float f_startDelayTime = 0;
  float f_scaleRatio = 1;  // multiplies the curves, and is the scale StopButtonAni leaves
  AnimationCurve aniXCurve;
  AnimationCurve aniYCurve;
  Action completeCallbackFunc;

  // -1 takes the component's times; a repeat count of -1 bounces without end. Screens play one bounce with
  // PlayButtonAni(-1, -1, -1, 1). Nothing starts while the object is hidden.
  void PlayButtonAni(float f_tweenTime = -1, float f_tweenRepeatDelay = -1, float f_tweenStartDelayTime = -1,
                     int i_playRepeatCnt = -1, bool b_stopAllCoroutine = true, Action completeCallbackFunc = nullptr);
  void StopButtonAni();

 protected:
  void Awake() override;
  void OnDisable() override;
  Routine BounceRoutine(float cycle, float repeatDelay, float delay, int repeats);
  bool MayTouch() const { return Enabled() && b_touchEnabled; }

 private:
  // With the stop flag: the routines that the variant stops.
  virtual void StopBounce() = 0;
  virtual void Started(RoutineHandle routine) = 0;
};

// The bounce for an input layer that names its notices: OnHover and OnPress.
class QuarnoElasticScale final : public ElasticScaleBase {
 public:
  void OnHover(bool b_hover);
  void OnPress(bool b_pressed);

 private:
  void StopBounce() override { StopAllRoutines(); }
  void Started(RoutineHandle) override {}
};

// The bounce that screens play from code, and that a finger plays on press (or on click). Cells join OnClickItem to
// hear taps.
class QuarnoElasticScaleUGUI final : public ElasticScaleBase, public PressHandler {
 public:
  QuarnoElasticScaleUGUI() { f_oneCycleTime = 0.8f; }

  Event<void()> OnClickItem;

  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerClick(const PointerEvent& eventData) override;
  // A disabled one does not bounce, yet still tells its cell of a click.
  bool HearsWhileDisabled() const override { return true; }

 private:
  void StopBounce() override;
  void Started(RoutineHandle routine) override { ExecPlayButtonAniCoroutine = routine; }

  RoutineHandle ExecPlayButtonAniCoroutine;
};

}  // namespace Trovi
