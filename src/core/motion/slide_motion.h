#pragma once

#include "core/events/event_dispatcher.h"
#include "engine/base/easing.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// Brings an element in: it backs away, runs into its place and rings out along its way for 64 frames, whatever the
// frame rate. Raises "completeSlideMotion" on itself when it rests exactly on the target.
class SlideMotion final : public EventDispatcher {
 public:
  static constexpr const char* S_COMPLETE_SLIDEMOTION = "completeSlideMotion";

  // Local positions; a tween time of -1 takes the default.
  void SlideMove(Vector3 v3_sPos, Vector3 v3_tPos, float f_tweenTime = 1, float f_delayTime = 0);

 private:
  Routine Slide(Vector3 from, Vector3 to, float duration, float delay);
};

// Pulls an element to its place on a damped spring, stepped once a frame. Raises "completeElasticSlideMotion" once
// it has slowed to 0.1 a frame, wherever that is.
class ElasticSlideMotion final : public EventDispatcher {
 public:
  static constexpr const char* S_COMPLETE_SLIDEMOTION = "completeElasticSlideMotion";

  float f_friction = 0.85f;
  float f_spring = 0.1f;

  // The friction and spring stay for later moves.
  void SlideMove(Vector3 v3_sPos, Vector3 v3_tPos, float f_delayTime = 0, float f_friction = 0.85f,
                 float f_spring = 0.1f);

 private:
  Routine Spring(Vector3 from, Vector3 to, float delay);
};

// Fades the picture on its own object in to f_destAlpha each time it is shown; StartFadeOut takes it back to
// f_startAlpha. Template: `f_duration`, `f_startAlpha`, `f_destAlpha`.
class BGFadeTransition final : public Component {
 public:
  float f_duration = 2;
  float f_startAlpha = 0;
  float f_destAlpha = 0.4f;
  Ease easeType = Ease::OutBack;
  Action cb_complete;

  void StartFadeOut();

 private:
  void Awake() override;
  void OnEnable() override;
  // Earlier fades run on beside it.
  void Fade(float from, float to);

  Ref<RawImage> img_bg;
};

}  // namespace Trovi
