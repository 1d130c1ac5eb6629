/*
 * Reads colours from text and writes them back. Both readers share ParseHex, which expects alpha
 * last, so FromArgb moves its leading alpha digits to the end first.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/base/geometry.h"
#include "engine/base/text.h"

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHex(std::string_view digits) {
  std::string rgba;
  // Short forms double each digit: "F80" becomes "FF8800", and then gets "FF" as its alpha.
  for (const char digit : digits) rgba.append(digits.size() <= 4 ? 2 : 1, digit);
  if (rgba.size() == 6) rgba += "FF";
  uint32_t value = 0;
  const char* end = rgba.data() + rgba.size();
  // Stopping before the end means a character was not a hex digit. Other lengths fail on the size
  // test.
  if (rgba.size() != 8 || std::from_chars(rgba.data(), end, value, 16).ptr != end) return std::nullopt;
  return Color::Rgb(value >> 8, (value & 255) / 255.f);
}

// Rounds to the nearest step, so 0.5 gives 128.
unsigned ToByte(float channel) { return std::lround(Clamp01(channel) * 255) & 255; }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return Rgb(rgb);
  }
  return std::nullopt;
}

std::string Color::ToArgb() const {
  // Holds "#", eight digits and the terminating zero.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(a), ToByte(r), ToByte(g), ToByte(b));
  return text;
}

Color Color::FromArgb(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return White();
  // Either 0 or 2: "#80FF0000" is passed on as "FF000080", while "#FF0000" goes unchanged and
  // becomes opaque.
  const size_t alphaDigits = text.size() - 7;
  return ParseHex(std::string(text.substr(1 + alphaDigits)).append(text.substr(1, alphaDigits))).value_or(White());
}

}  // namespace engine
