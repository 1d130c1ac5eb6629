#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/enum_name.h"

// Text from values and back, the same in every locale. Number patterns:
//
//   (none), G   general: 7 significant digits for a float, 15 for a double     R     the shortest exact form
//   N0, N2      grouped by thousands, with that many decimals                  F2    the same, not grouped
//   D3          at least that many digits                                      X2    hexadecimal; x2 in lower case
//   #,0.00##    0 always shows a digit and # only one that matters, so "#,###" writes zero as nothing; a comma groups
//
// Halves round away from zero. Dates and spans take the patterns of date_time.h. A text goes in as it is, whatever the
// pattern: "{0:#,0.00}" writes 5 as 5.00 but the text "5" as 5.
namespace engine {

// One value on its way into a text; it must not outlive the call. A class takes part by having ToString(pattern).
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) : _value(&value), _write(Write<T>) {}

  std::string ToString(std::string_view pattern) const { return _write(_value, pattern); }

 private:
  static std::string Number(int64_t value, std::string_view pattern);
  static std::string Number(uint64_t value, std::string_view pattern);
  static std::string Number(float value, std::string_view pattern);
  static std::string Number(double value, std::string_view pattern);

  template <class T>
  static std::string Write(const void* erased, [[maybe_unused]] std::string_view pattern) {
    const T& value = *static_cast<const T*>(erased);
    if constexpr (std::same_as<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::unsigned_integral<T>) {
      return Number(static_cast<uint64_t>(value), pattern);
    } else if constexpr (NamedEnum<T>) {
      return pattern.empty() ? EnumName(value) : Number(static_cast<int64_t>(value), pattern);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      return Number(static_cast<int64_t>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
      return Number(value, pattern);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      return value.ToString(pattern);
    }
  }

  const void* _value;
  std::string (*_write)(const void*, std::string_view);
};

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> values);

// Format("{0}님, {1:N0} LP", name, points). {0,5} and {0,-5} pad to a width; {{ and }} are braces. Texts also come from
// tables, so a place that is malformed or has no value stays as it is written.
template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
  return FormatList(text, {FormatArg(values)...});
}

inline std::string ToString(const FormatArg& value, std::string_view pattern = {}) { return value.ToString(pattern); }

namespace detail {
std::optional<int64_t> ParseSigned(std::string_view text);
std::optional<uint64_t> ParseUnsigned(std::string_view text);
}  // namespace detail

// Digits with an optional sign, and white space around them; nothing for any other text or a number too large for T.
template <std::integral T = int>
std::optional<T> ParseInt(std::string_view text) {
  const auto fitted = [](auto wide) {
    return wide && std::in_range<T>(*wide) ? std::optional(static_cast<T>(*wide)) : std::nullopt;
  };
  if constexpr (std::is_signed_v<T>) {
    return fitted(detail::ParseSigned(text));
  } else {
    return fitted(detail::ParseUnsigned(text));
  }
}

// Likewise, with a point and an exponent. Never infinite or NaN.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
