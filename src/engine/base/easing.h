#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far a motion has come at time `t`: exactly 0 up to t = 0 and exactly 1 from t = 1. Back and Elastic overshoot.
float Eased(Ease ease, float t);
// The bare equation: it runs on beyond 0 and 1, and Expo and Elastic miss their ends by a thousandth.
float EasedUnclamped(Ease ease, float t);

}  // namespace engine
