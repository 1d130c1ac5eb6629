#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/json.h"
#include "platform/prelude.h"

namespace Trovi {

// A keyframed curve, as a template gives it: `[[time, value], [time, value, inSlope, outSlope], ...]`.
// Between keys it runs as a cubic Hermite; a key without slopes takes the slope through its neighbours, and is flat at
// either end. Before the first key and after the last it keeps their values. An empty curve is 0 everywhere.
class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<float> inSlope, outSlope;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  // Throws std::invalid_argument for anything but an array of keys.
  static AnimationCurve FromJson(const Json& keys);

  float Evaluate(float time) const;
  bool Empty() const { return _keys.empty(); }

 private:
  float OutSlope(size_t index) const;
  float InSlope(size_t index) const;
  float AutoSlope(size_t index) const;

  std::vector<Key> _keys;
};

// Colours along 0 to 1: `[[time, "#RRGGBB"], [time, Theme.brand], ...]`, mixed in a straight line between keys.
class ColorGradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  // Black at 0 to white at 1.
  ColorGradient();
  explicit ColorGradient(std::vector<Key> keys);
  // Throws std::invalid_argument for anything but an array of keys.
  static ColorGradient FromJson(const Json& keys);

  Color Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace Trovi
