/*
 * Runs tweens from one list, kept per run, that owns their state; a Tween handle holds only a weak
 * pointer into it. Run adds a state, the setters change it through the handle, and StepAll moves
 * each running one on by a frame's delta and then drops those that are over. Stopping and
 * completing merely mark a state as over, so both can happen inside a callback while the list is
 * being walked. Once a state has been dropped, its handles do nothing.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/scene/time.h"

namespace engine {

struct Tween::State {
  Life owner;
  Callback<void(float)> apply;
  Action onComplete;
  double length = 0;
  double delay = 0;
  double elapsed = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool paused = false;
  bool over = false;

  // A paused tween, or one still in its delay, counts as running and so stays in the list.
  bool IsRunning() const { return !over && !owner.Ended(); }

  void Step() {
    if (paused) return;
    // Time is added before anything is shown, so the first value is already a frame in: 1/15 of
    // the way for 0.25 s at 60 frames a second.
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < delay) return;
    // Must come before the division below. A tween without length ends here even if it is to loop
    // forever.
    if (length <= 0) return Finish();
    const double plays = (elapsed - delay) / length;
    // Summed frame times may fall a hair short of the whole; without the tolerance, a 0.25 s tween
    // could take a 16th frame instead of ending on its 15th.
    if (loops != kForever && plays >= loops - 1e-7) return Finish();
    // 2.25 plays show play 2, counted from 0, at progress 0.25.
    Show(static_cast<int64_t>(plays), static_cast<float>(plays - std::floor(plays)));
  }

  void Show(int64_t play, float progress) const {
    const bool backwards = loop == Loop::PingPong && play % 2 == 1;
    apply(Eased(ease, backwards ? 1 - progress : progress));
  }

  void Finish() {
    // Set first, so that Complete called from either callback below finds the tween ended and does
    // not finish it again.
    over = true;
    // Shows the exact end of the last play: a ping-pong of 2 loops ends on play 1, which runs
    // backwards, and so at its start. Forever and 0 loops count as a single play.
    Show(std::max(loops, 1) - 1, 1);
    onComplete();
  }
};

namespace {

struct Tweens {
  std::vector<std::shared_ptr<Tween::State>> all;
};

// Animates a value of an object from whatever it is at the first step.
template <class Getter, class Setter, class T>
Tween FromCurrent(Ref<SceneObject> object, Getter get, Setter set, T to, double seconds) {
  SceneObject* target = &*object;
  // `from` is kept in the closure and read at the first call, which comes after the delay. The raw
  // pointer serves because the object is also the owner, and a tween is not stepped once its owner
  // has ended.
  return Tween::Run(target, seconds, {target, [=, from = std::optional<T>()](float t) mutable {
                                        if (!from) from = get(*target);
                                        set(*target, LerpUnclamped(*from, to, t));
                                      }});
}

}  // namespace

Tween Tween::Run(const Tracked* owner, double seconds, Callback<void(float)> apply) {
  const auto state = std::make_shared<State>(State{.owner = Life(owner), .apply = std::move(apply), .length = seconds});
  PerRun<Tweens>().all.push_back(state);
  Tween tween;
  tween._state = state;
  return tween;
}

Tween Tween::Move(Ref<SceneObject> object, Vector3 position, double seconds) {
  return FromCurrent(
      object, [](auto& o) { return o.Position(); }, [](auto& o, Vector3 v) { o.SetPosition(v); }, position, seconds);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vector3 localPosition, double seconds) {
  return FromCurrent(
      object, [](auto& o) { return o.LocalPosition(); }, [](auto& o, Vector3 v) { o.SetLocalPosition(v); },
      localPosition, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vector3 localScale, double seconds) {
  return FromCurrent(
      object, [](auto& o) { return o.LocalScale(); }, [](auto& o, Vector3 v) { o.SetLocalScale(v); }, localScale,
      seconds);
}

Tween Tween::Rotate(Ref<SceneObject> object, Vector3 localEulerAngles, double seconds) {
  const auto angles = [](auto& o) {
    const Vector3 euler = o.LocalRotation().EulerAngles();
    // Angles are taken as signed distances from 0, so a start at 350 counts as -10 and reaches 0
    // by 10 degrees, not 350. The target is used as given: 360 from 0 is a full turn.
    return Vector3(DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z));
  };
  return FromCurrent(
      object, angles, [](auto& o, Vector3 v) { o.SetLocalRotation(Quaternion::Euler(v)); }, localEulerAngles, seconds);
}

Tween Tween::Fade(Ref<SceneObject> object, float opacity, double seconds) {
  return FromCurrent(
      object, [](auto& o) { return o.Opacity(); }, [](auto& o, float v) { o.SetOpacity(v); }, opacity, seconds);
}

void Tween::StopAll(const Tracked* owner) {
  // Marks without erasing, since a callback run by StepAll may call this.
  for (const auto& state : PerRun<Tweens>().all) state->over |= state->owner == Life(owner);
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  if (const auto state = _state.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (const auto state = _state.lock()) {
    state->loops = count;
    state->loop = loop;
  }
  return *this;
}

Tween Tween::IgnoreTimeScale(bool ignore) const {
  if (const auto state = _state.lock()) state->unscaled = ignore;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto state = _state.lock()) state->onComplete = std::move(action);
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void Tween::SetPaused(bool paused) const {
  if (const auto state = _state.lock()) state->paused = paused;
}

void Tween::Stop() const {
  if (const auto state = _state.lock()) state->over = true;
}

void Tween::Complete() const {
  if (IsRunning()) _state.lock()->Finish();
}

void Tween::StepAll() {
  auto& all = PerRun<Tweens>().all;
  // The count is taken beforehand and the list indexed, as a callback may start tweens and make
  // the vector reallocate. Those new ones take their first step at the next call.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    State& state = *all[i];
    try {
      if (state.IsRunning()) state.Step();
    } catch (...) {
      Log::CurrentException();
      // A tween whose callback threw is ended, so it does not throw again each frame; the others
      // still get their step.
      state.over = true;
    }
  }
  std::erase_if(all, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace engine
