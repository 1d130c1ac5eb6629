/*
 * Runs curve-driven motion on scene objects: a move between two local positions and a bounce of
 * the local scale. Awake takes the settings and curves from the template; a play call then fills
 * in defaults and starts a routine. Both routines hand their per-frame work to RunCycles, which
 * keeps the clock and counts the cycles. Callbacks sit in fields that a new play call replaces, so
 * a run calls whatever is stored at that moment.
 */
#include "core/motion/elastic_motion.h"

#include "engine/scene/time.h"

namespace Trovi {
namespace {

// Each field serves as its own fallback, so a property the template lacks keeps the class default,
// such as the 0.8 second cycle of QuarnoElasticScaleUGUI.
void ReadTimes(const SceneObject& object, float& cycle, float& startDelay, float& repeatDelay) {
  cycle = object.Get("f_oneCycleTime").AsFloat(cycle);
  startDelay = object.Get("f_startDelayTime").AsFloat(startDelay);
  repeatDelay = object.Get("f_repeatDelayTime").AsFloat(repeatDelay);
}

// Only exactly -1 falls back. A given 0 counts, so a start delay of 0 overrides a template's 0.3.
float OrDefault(float given, float fallback) { return given == -1 ? fallback : given; }

// Gives `frame` each frame's t, the time of the cycle over its length, unclamped, until `repeats()` cycles have run
// (-1: without end); then `done`. Between cycles it waits `repeatDelay()` and one frame more. Both are read when due.
Routine RunCycles(float cycle, Callback<int()> repeats, Callback<float()> repeatDelay, Callback<void(float)> frame,
                  Action done) {
  double elapsed = 0;
  int cycles = 0;
  while (true) {
    // Time is added before the first frame call, so a run starts a little past 0: with a cycle of
    // 0.8 and frames of 0.3 seconds, t is 0.375, 0.75 and then 1.125.
    elapsed += Time::Delta();
    const auto t = static_cast<float>(elapsed / cycle);
    frame(t);
    if (t < 1) {
      co_await NextFrame();
      continue;
    }
    elapsed = 0;
    ++cycles;
    // Checked only after a finished cycle, so a count of 0 plays once, just as 1 does.
    if (const int last = repeats(); last != -1 && cycles >= last) {
      if (done) done();
      co_return;
    }
    co_await Seconds(repeatDelay());
    co_await NextFrame();
  }
}

}  // namespace

void QuarnoElasticMove::Awake() {
  ReadTimes(*Object(), f_oneCycleTime, f_startDelayTime, f_repeatDelayTime);
  aniXCurve = AnimationCurve::FromJson(Object()->Get("aniXCurve"));
  aniYCurve = AnimationCurve::FromJson(Object()->Get("aniYCurve"));
}

void QuarnoElasticMove::PlayAni(Vector3 from, Vector3 to, Callback<void(float)> update, Action complete, Action start,
                                float cycle, float delay, int repeats) {
  cycle = OrDefault(cycle, f_oneCycleTime);
  delay = OrDefault(delay, f_startDelayTime);
  updateCallbackFunc = std::move(update);
  completeCallbackFunc = std::move(complete);
  startCallbackFunc = std::move(start);
  i_playRepeatCnt = repeats;
  // The earlier move ends without its completion call. Left running, it would fight over the
  // position and call the new callbacks.
  StopAllRoutines();
  if (Object()->ActiveSelf()) StartRoutine(MoveRoutine(from, to, cycle, delay));
}

Routine QuarnoElasticMove::MoveRoutine(Vector3 from, Vector3 to, float cycle, float delay) {
  // Placed before the delay, so that the object waits at the start point.
  Object()->SetLocalPosition(from);
  if (delay > 0) co_await Seconds(delay);
  if (startCallbackFunc) startCallbackFunc();
  const Callback<void(float)> frame{
      this, [this, from, to](float t) {
        // A curve value above 1 overshoots: 1.1 on the way from 0 to 496 gives 545.6. The depth
        // stays at from.z, and to.z is not used.
        Object()->SetLocalPosition({from.x + (to.x - from.x) * aniXCurve.Evaluate(t),
                                    from.y + (to.y - from.y) * aniYCurve.Evaluate(t), from.z});
        if (updateCallbackFunc) updateCallbackFunc(t);
      }};
  // The repeat count and delay are the fields as they are when each cycle ends.
  co_await RunCycles(cycle, {this, [this] { return i_playRepeatCnt; }}, {this, [this] { return f_repeatDelayTime; }},
                     frame, {this, [this] {
                               if (completeCallbackFunc) completeCallbackFunc();
                             }});
}

void ElasticScaleBase::Awake() {
  const SceneObject& object = *Object();
  ReadTimes(object, f_oneCycleTime, f_startDelayTime, f_repeatDelayTime);
  b_touchEnabled = object.Get("b_touchEnabled").AsBool(b_touchEnabled);
  b_hoverElastic = object.Get("b_hoverElastic").AsBool(b_hoverElastic);
  b_pressElastic = object.Get("b_pressElastic").AsBool(b_pressElastic);
  f_scaleRatio = object.Get("f_scaleRatio").AsFloat(f_scaleRatio);
  aniXCurve = AnimationCurve::FromJson(object.Get("aniXCurve"));
  aniYCurve = AnimationCurve::FromJson(object.Get("aniYCurve"));
}

void ElasticScaleBase::OnDisable() { Object()->SetLocalScale(1); }

void ElasticScaleBase::PlayButtonAni(float cycle, float repeatDelay, float delay, int repeats, bool stopOthers,
                                     Action complete) {
  cycle = OrDefault(cycle, f_oneCycleTime);
  repeatDelay = OrDefault(repeatDelay, f_repeatDelayTime);
  delay = OrDefault(delay, f_startDelayTime);
  completeCallbackFunc = std::move(complete);
  if (stopOthers) StopBounce();
  // A hidden parent also prevents the start here, unlike in PlayAni, which looks at the object
  // alone.
  if (Object()->ActiveInHierarchy()) Started(StartRoutine(BounceRoutine(cycle, repeatDelay, delay, repeats)));
}

void ElasticScaleBase::StopButtonAni() {
  Object()->SetLocalScale(f_scaleRatio);
  StopBounce();
}

// The last frame of a cycle may read the curves a little past 1, and that scale stays.
Routine ElasticScaleBase::BounceRoutine(float cycle, float repeatDelay, float delay, int repeats) {
  if (delay > 0) co_await Seconds(delay);
  const float depth = Object()->LocalScale().z;
  const Callback<void(float)> frame{
      this, [this, depth](float t) {
        Object()->SetLocalScale({aniXCurve.Evaluate(t) * f_scaleRatio, aniYCurve.Evaluate(t) * f_scaleRatio, depth});
      }};
  // Count and delay are fixed at the call, unlike the move's, so later changes to the fields do
  // not reach a running bounce.
  co_await RunCycles(cycle, {this, [repeats] { return repeats; }}, {this, [repeatDelay] { return repeatDelay; }}, frame,
                     {this, [this] {
                        if (completeCallbackFunc) completeCallbackFunc();
                      }});
}

// A hover bounces without end, and the pointer leaving does not stop it; StopButtonAni does.
void QuarnoElasticScale::OnHover(bool hover) {
  if (MayTouch() && hover && b_hoverElastic) PlayButtonAni(-1, -1, -1, -1, true);
}

// The comparison covers both settings: with b_pressElastic set the press bounces, and with it
// cleared the release does.
void QuarnoElasticScale::OnPress(bool pressed) {
  if (MayTouch() && pressed == b_pressElastic) PlayButtonAni(-1, -1, -1, 1, true);
}

// The pointer events come from the first button or finger only.
void QuarnoElasticScaleUGUI::OnPointerDown(const PointerEvent&) {
  if (b_pressElastic && MayTouch()) PlayButtonAni(-1, -1, -1, 1, true);
}

void QuarnoElasticScaleUGUI::OnPointerClick(const PointerEvent&) {
  if (!b_pressElastic && MayTouch()) PlayButtonAni(-1, -1, -1, 1, true);
  if (OnClickItem.HasListeners()) OnClickItem();
}

// The handle stays, as a later bounce replaces it.
void QuarnoElasticScaleUGUI::StopBounce() { ExecPlayButtonAniCoroutine.Stop(); }

}  // namespace Trovi
