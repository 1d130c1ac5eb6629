/*
 * Reads decimal numbers as text and compares them digit by digit, with no rounding and no limit on
 * length. Parse brings each number to one normal form, without outer zeros or a negative zero, and
 * the comparisons rely on that form.
 */
#include "wallet/decimal_text.h"

#include <algorithm>

namespace Trovi {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<DecimalText> DecimalText::Parse(std::string_view text) {
  text = TrimBlanks(text);
  DecimalText number;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number._negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  // Without a point, npos + 1 would wrap to 0 and take the whole text as the fraction.
  const std::string_view fraction = point == text.npos ? std::string_view{} : text.substr(point + 1);
  const auto digitsOnly = [](std::string_view part) { return std::ranges::all_of(part, IsDigit); };
  // One side may be empty, so "5." and ".5" pass, while "", "-" and "." fail. In "1.2.3" the
  // second point fails as a non-digit.
  if (whole.size() + fraction.size() == 0 || !digitsOnly(whole) || !digitsOnly(fraction)) return std::nullopt;

  number._whole = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
  // For all zeros npos + 1 wraps to 0 and leaves this empty. "-007.50" is kept as negative, "7"
  // and "5".
  number._fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  if (number._whole.empty() && number._fraction.empty()) number._negative = false;
  return number;
}

DecimalText DecimalText::Of(uint64_t whole) { return *Parse(std::to_string(whole)); }

std::strong_ordering DecimalText::CompareMagnitude(const DecimalText& other) const {
  // With no leading zeros, more digits mean a larger number, and equal lengths compare as text.
  if (const auto order = _whole.size() <=> other._whole.size(); order != 0) return order;
  if (const auto order = _whole <=> other._whole; order != 0) return order;
  // Fractions line up at the point, so text order is right: "45" is below "5".
  return _fraction <=> other._fraction;
}

std::strong_ordering DecimalText::operator<=>(const DecimalText& other) const {
  if (_negative != other._negative) return _negative ? std::strong_ordering::less : std::strong_ordering::greater;
  const auto magnitude = CompareMagnitude(other);
  // Between negatives the larger magnitude is the lesser number: -3 comes before -2.
  return _negative ? 0 <=> magnitude : magnitude;
}

}  // namespace Trovi
