/*
 * Turns keys into a curve of numbers or a gradient of colours and evaluates either at a given
 * time. The constructors sort the keys by time, and both Evaluate methods rely on that: they
 * answer times outside the keys first, then find the surrounding pair by binary search. A curve
 * may be empty, but a gradient needs at least one key, as its Evaluate reads the first and last
 * unasked.
 */
#include "core/motion/animation_curve.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/geometry.h"

namespace Trovi {
namespace {

// Checks the shape before indexing, so a key that is too short or not an array throws here for
// whichever field was asked.
const Json& Item(const Json& key, size_t index) {
  if (!key.IsArray() || key.Size() <= index) throw std::invalid_argument("A key is [time, value, ...]");
  return key[index];
}

float Number(const Json& key, size_t index) {
  const Json& item = Item(key, index);
  if (!item.IsNumber()) throw std::invalid_argument("A key's time and value are numbers");
  return item.AsFloat();
}

template <class Key>
std::vector<Key> Sorted(std::vector<Key> keys) {
  // Stable, so keys at the same time keep their given order and form a jump: between other keys,
  // values 0 and then 5 at time 1 lead the curve up to 0 and continue from 5.
  std::ranges::stable_sort(keys, {}, &Key::time);
  return keys;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(Sorted(std::move(keys))) {}

AnimationCurve AnimationCurve::FromJson(const Json& keys) {
  if (!keys.IsArray()) throw std::invalid_argument("A curve is an array of keys");
  std::vector<Key> read;
  for (const Json& key : keys.Items()) {
    Key each{Number(key, 0), Number(key, 1)};
    // Slopes are read only as a pair; a third element alone is ignored, and both slopes stay
    // automatic.
    if (key.Size() >= 4) {
      each.inSlope = Number(key, 2);
      each.outSlope = Number(key, 3);
    }
    read.push_back(each);
  }
  return AnimationCurve(std::move(read));
}

float AnimationCurve::AutoSlope(size_t index) const {
  if (index == 0 || index + 1 >= _keys.size()) return 0;
  const Key& before = _keys[index - 1];
  const Key& after = _keys[index + 1];
  // Keys (0, 0), (1, 3) and (4, 6) give the middle one a slope of 6 / 4 = 1.5. Neighbours at the
  // same time would divide by zero, so they count as flat.
  return after.time == before.time ? 0 : (after.value - before.value) / (after.time - before.time);
}

float AnimationCurve::OutSlope(size_t index) const { return _keys[index].outSlope.value_or(AutoSlope(index)); }
float AnimationCurve::InSlope(size_t index) const { return _keys[index].inSlope.value_or(AutoSlope(index)); }

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // Finds the first key later than time. As time lies strictly between the first and last key
  // here, a key exists on both sides and span is above 0.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  const auto index = static_cast<size_t>(next - _keys.begin());
  const Key& a = _keys[index - 1];
  const Key& b = _keys[index];
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. With only the
  // keys (0, 0) and (2, 4), both flat, time 1 gives s = 0.5, weights of 0.5 each and the value 2.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * OutSlope(index - 1) +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * InSlope(index);
}

ColorGradient::ColorGradient() : ColorGradient({{0, Color::Black()}, {1, Color::White()}}) {}

ColorGradient::ColorGradient(std::vector<Key> keys) : _keys(Sorted(std::move(keys))) {}

ColorGradient ColorGradient::FromJson(const Json& keys) {
  if (!keys.IsArray() || keys.Size() == 0) throw std::invalid_argument("A gradient is an array of keys");
  std::vector<Key> read;
  for (const Json& key : keys.Items()) {
    // As templates write colours.
    const std::string color = Item(key, 1).AsString();
    // Checks only the leading mark and the length; the digits are left to FromArgb.
    if (!color.starts_with('#') || (color.size() != 7 && color.size() != 9)) {
      throw std::invalid_argument("A gradient's colour is \"#RRGGBB\" or \"#AARRGGBB\"");
    }
    read.push_back({Number(key, 0), Color::FromArgb(color)});
  }
  return ColorGradient(std::move(read));
}

Color ColorGradient::Evaluate(float time) const {
  if (time <= _keys.front().time) return _keys.front().color;
  if (time >= _keys.back().time) return _keys.back().color;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  const Key& a = *(next - 1);
  const Key& b = *next;
  // With keys at 0.2 and 0.6, time 0.3 mixes in a quarter of the later colour.
  return Lerp(a.color, b.color, (time - a.time) / (b.time - a.time));
}

}  // namespace Trovi
