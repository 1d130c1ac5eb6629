/*
 * Works out how far an eased motion has come from a single In equation per family. Curve splits an
 * Ease into family and form, then derives Out and InOut by mirroring EaseIn. Eased settles both
 * ends itself and leaves what lies between to EasedUnclamped.
 */
#include "engine/base/easing.h"

#include <cmath>

#include "engine/base/geometry.h"

namespace engine {
namespace {

double OutBounce(double t) {
  // 7.5625 is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75, where the next one
  // starts at the same height.
  const auto hop = [t](double middle, double lowest) { return 7.5625 * std::pow(t - middle / 2.75, 2) + lowest; };
  if (t < 1 / 2.75) return hop(0, 0);
  if (t < 2 / 2.75) return hop(1.5, 0.75);
  if (t < 2.5 / 2.75) return hop(2.25, 0.9375);
  return hop(2.625, 0.984375);
}

// The In form of a family. Back and Elastic swing wider in InOut, where each half is squeezed.
double EaseIn(Ease family, double t, bool squeezed) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return std::pow(t, 3);
    case Ease::InQuart:
      return std::pow(t, 4);
    case Ease::InQuint:
      return std::pow(t, 5);
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
      return t * t * (t + (t - 1) * 1.70158 * (squeezed ? 1.525 : 1));
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (squeezed ? 0.45 : 0.3));
    default:
      return 1 - OutBounce(1 - t);
  }
}

double Curve(Ease ease, double t) {
  // After Linear, each family is listed as In, Out, InOut.
  const int form = (static_cast<int>(ease) - 1) % 3;
  // InOutQuad is 6: form is 5 % 3 = 2, and 6 - 2 = 4 is InQuad. Reordering the enumeration breaks
  // this.
  const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(family, t, false);
  if (form == 1) return 1 - EaseIn(family, 1 - t, false);
  // InOutQuad at 0.75 takes the second half: 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5 ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return EasedUnclamped(ease, t);
}

float EasedUnclamped(Ease ease, float t) { return ease == Ease::Linear ? t : static_cast<float>(Curve(ease, t)); }

}  // namespace engine
