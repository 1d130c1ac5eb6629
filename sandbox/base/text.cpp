/*
 * Small text helpers that work on bytes and know just enough of UTF-8 to count and cut at whole
 * characters.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sandbox {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so putting "&amp;" for "&" does not meet its own
  // ampersand again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be the number: "12a", "+5", an empty text and a value beyond 64 bits all
  // give nullopt.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

size_t CountCharacters(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

std::string MaskedLogin(std::string_view login) {
  if (login.empty()) return "";
  const std::string_view name = login.substr(0, login.find('@'));
  size_t end = 0;
  for (int characters = 0; end < name.size(); ++end) {
    // Only a byte that begins a character is counted, so the cut falls before the fourth character
    // and never inside one.
    if ((name[end] & 0xC0) != 0x80 && ++characters > 3) break;
  }
  return std::string(name.substr(0, end)) + "***" + std::string(login.substr(name.size()));
}

std::string DigitsOf(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
  return digits;
}

std::string EscapeXml(std::string text) {
  // The ampersand goes first; otherwise "<" would end up as "&amp;lt;".
  return ReplaceAll(ReplaceAll(ReplaceAll(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::string WithCommas(int64_t number) {
  std::string text = std::to_string(number);
  const int first = number < 0 ? 1 : 0;
  // 1234567 gets its commas at 4 and then 1, while -123 stops at its sign.
  for (int at = static_cast<int>(text.size()) - 3; at > first; at -= 3) text.insert(at, ",");
  return text;
}

std::string Decimal(double number) {
  // The largest double takes 309 digits, a sign, a point and four decimals, 315 characters in all.
  std::array<char, 320> buffer;
  std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, 4).ptr);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace sandbox
