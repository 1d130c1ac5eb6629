#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/easing.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A value animated over time. This is a handle: dropping it leaves the tween running, and an empty one does nothing.
// A tween makes its first step in this frame's animation phase, runs on inactive objects, and ends with its owner.
//
//   Tween::Scale(card, Vector3::One(), 0.25).SetEase(Ease::OutBack).OnComplete({this, &Popup::Opened});
class Tween {
 public:
  enum class Loop { Restart, PingPong };
  static constexpr int kForever = -1;

  Tween() = default;

  // Gives `apply` the eased progress, from 0 to 1.
  static Tween Run(const Tracked* owner, double seconds, Callback<void(float)> apply);
  // Gives `apply` each value from `from` to `to`: a float, a vector or a colour.
  template <class T, class Apply>
  static Tween Value(const Tracked* owner, T from, T to, double seconds, Apply apply) {
    return Run(owner, seconds, {owner, [=](float t) mutable { apply(LerpUnclamped(from, to, t)); }});
  }
  // These are owned by the object, and start from its value as it is when the delay is over.
  static Tween Move(Ref<SceneObject> object, Vector3 position, double seconds);
  static Tween MoveLocal(Ref<SceneObject> object, Vector3 localPosition, double seconds);
  static Tween Scale(Ref<SceneObject> object, Vector3 localScale, double seconds);
  static Tween Rotate(Ref<SceneObject> object, Vector3 localEulerAngles, double seconds);
  static Tween Fade(Ref<SceneObject> object, float opacity, double seconds);

  static void StopAll(const Tracked* owner);

  Tween SetEase(Ease ease) const;  // linear unless set
  Tween SetDelay(double seconds) const;
  // How often it plays; each way of a ping-pong counts as one.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween IgnoreTimeScale(bool ignore = true) const;
  Tween OnComplete(Action action) const;

  bool IsRunning() const;
  void SetPaused(bool paused) const;
  // Leaves the value where it is, without OnComplete.
  void Stop() const;
  // Jumps to the end, with OnComplete.
  void Complete() const;

  // For the frame loop.
  static void StepAll();

  struct State;

 private:
  std::weak_ptr<State> _state;
};

}  // namespace engine
