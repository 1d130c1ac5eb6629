#include "core/motion/slide_motion.h"

#include <cmath>
#include <numbers>

#include "core/util/utils.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/raw_image.h"

namespace Trovi {
namespace {

constexpr float kRingAmplitude = 200;
constexpr float kRingStep = std::numbers::pi_v<float> / 10;
constexpr float kRingDecay = 0.92f;
constexpr float kSpringRest = 0.1f;

}  // namespace

void SlideMotion::SlideMove(Vector3 from, Vector3 to, float duration, float delay) {
  if (duration == -1) duration = 1;  // -1 takes the default, as for every motion component
  StopAllRoutines();
  StartRoutine(Slide(from, to, duration, delay));
}

Routine SlideMotion::Slide(Vector3 from, Vector3 to, float duration, float delay) {
  if (delay > 0) co_await Seconds(delay);
  const double began = Time::Now();
  const float angle = std::atan2(to.y - from.y, to.x - from.x);
  while (true) {
    // A duration of 0 lands at once: divided by it, the first frame's 0 would place the element at no number.
    const float u = duration > 0 ? static_cast<float>((Time::Now() - began) / duration) : 1.f;
    Object()->SetLocalPosition({Utils::easeInBack(from.x, to.x, u), Utils::easeInBack(from.y, to.y, u), to.z});
    if (u >= 1) break;
    co_await NextFrame();
  }
  const Vector3 way{std::cos(angle), std::sin(angle), 0};
  float amplitude = kRingAmplitude;
  float phase = 0;
  while (true) {
    Object()->SetLocalPosition(to + way * (std::sin(phase) * amplitude));
    phase += kRingStep;
    amplitude *= kRingDecay;
    if (amplitude < 1) break;
    co_await NextFrame();
  }
  Object()->SetLocalPosition(to);
  DispatchEvent(S_COMPLETE_SLIDEMOTION);
}

void ElasticSlideMotion::SlideMove(Vector3 from, Vector3 to, float delay, float friction, float spring) {
  f_friction = friction;
  f_spring = spring;
  StopAllRoutines();
  StartRoutine(Spring(from, to, delay));
}

// Per frame, not per second: its speed follows the frame rate.
Routine ElasticSlideMotion::Spring(Vector3 from, Vector3 to, float delay) {
  if (delay > 0) co_await Seconds(delay);
  Vector3 velocity;
  Vector3 place = from;
  while (true) {
    velocity = (velocity + (to - place) * f_spring) * f_friction;
    place = place + velocity;
    Object()->SetLocalPosition(place);
    if (velocity.Length() <= kSpringRest) break;
    co_await EndOfFrame();
  }
  DispatchEvent(S_COMPLETE_SLIDEMOTION);
}

void BGFadeTransition::Awake() {
  const SceneObject& object = *Object();
  f_duration = object.Get("f_duration").AsFloat(f_duration);
  f_startAlpha = object.Get("f_startAlpha").AsFloat(f_startAlpha);
  f_destAlpha = object.Get("f_destAlpha").AsFloat(f_destAlpha);
  img_bg = object.GetComponent<RawImage>();
}

void BGFadeTransition::OnEnable() { Fade(f_startAlpha, f_destAlpha); }

void BGFadeTransition::StartFadeOut() {
  if (img_bg) Fade(img_bg->GetColor().a, f_startAlpha);
}

void BGFadeTransition::Fade(float from, float to) {
  if (!img_bg) return;
  const Ref<RawImage> image = img_bg;
  // The tint is a toolkit colour, which keeps no alpha below 0: the back ease's dip under 0 shows, and reads, as 0.
  Tween::Value(this, from, to, f_duration,
               [image](float alpha) {
                 if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
               })
      .SetEase(easeType)
      .OnComplete({this, [this] {
                     if (cb_complete) cb_complete();
                   }});
}

}  // namespace Trovi
