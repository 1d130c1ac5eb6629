#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Channels run from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Rgb(0x5B4BFF)
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red", as rich text and the server write them.
  static std::optional<Color> Parse(std::string_view text);

  // "#AARRGGBB", as templates write colours. FromArgb also takes "#RRGGBB", and gives white for anything else.
  std::string ToArgb() const;
  static Color FromArgb(std::string_view text);
  // For a setting that may be missing: no text gives the fallback.
  static Color FromArgb(std::string_view text, Color fallback) { return text.empty() ? fallback : FromArgb(text); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

}  // namespace engine
