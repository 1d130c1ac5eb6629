/*
 * Fills places in a text with values and reads numbers back out of text. FormatList scans for
 * braces and gives each place to FillPlace, whose FormatArg comes back through Number to Integer
 * or Real. Those two write the hexadecimal, general and shortest forms directly; for other
 * patterns the number becomes a Decimal, LayoutOf turns the pattern into a Layout, and Lay rounds
 * and writes the digits. Parsing goes through ParseAll, which accepts a text only as a whole.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/text.h"

namespace engine {
namespace {

template <class T, class... Options>
std::string Chars(T value, Options... options) {
  // Standard lets a precision have two digits at most, so even 99 digits with sign, point and
  // exponent fit.
  char buffer[160];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, options...).ptr};
}

template <class T>
std::optional<T> ParseAll(std::string_view text) {
  std::string number = Trim(text);
  // from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and is
  // refused, where dropping it would read as -5.
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  T value{};
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // A stop before the end refuses "12a", and the last test refuses "inf" and "nan", which
  // from_chars reads as numbers.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A number as decimal digits, so that it rounds as it reads: 2.675 gives 2.68.
struct Decimal {
  bool negative = false;
  std::string digits;  // the first is not 0; none for zero
  int point = 0;       // how many of them lie before the point; may be negative or beyond their count

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  void RoundTo(int decimals) {
    const int kept = point + decimals;
    // Only the first dropped digit decides. 2.675 to two decimals has digits 2675 and point 1, so
    // kept is 3, the 5 rounds up and 267 becomes 268.
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::clamp<int>(kept, 0, static_cast<int>(digits.size())));
    // When rounding up, trailing nines carry and vanish; otherwise trailing zeros go. Either way
    // the digits end in something other than 0, which Lay relies on to count the decimals that
    // matter.
    digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
    // Every kept digit was a 9, or none was kept: 9.99 to one decimal becomes digit 1 with point
    // 2, which is 10.
    if (up && digits.empty()) {
      digits = "1";
      ++point;
    } else if (up) {
      ++digits.back();
    }
    // A number rounded away to nothing loses its sign too, so -0.001 to two decimals gives "0.00"
    // and not "-0.00".
    if (digits.empty()) *this = {};
  }
};

Decimal ToDecimal(std::integral auto value) {
  std::string digits = value == 0 ? "" : Chars(value);
  const bool negative = std::erase(digits, '-') > 0;
  return {negative, digits, static_cast<int>(digits.size())};
}

// 1234.5 at 7 significant digits prints as 1.234500e+03, which gives digits 1234500 and point 3 +
// 1 = 4. Limiting the digits also cuts off the noise of a float widened to double.
Decimal ToDecimal(double value, int significant) {
  if (value == 0) return {};
  const auto parts = Split(Chars(std::abs(value), std::chars_format::scientific, significant - 1), 'e');
  return {value < 0, Replace(parts[0], ".", ""), *ParseInt(parts[1]) + 1};
}

struct Layout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  std::string_view prefix, suffix;
};

std::string Lay(Decimal number, const Layout& layout) {
  number.RoundTo(layout.maxDecimals);
  std::string text = number.negative ? "-" : "";
  text += layout.prefix;
  for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
    // `left` counts the places still to write before the point. Places ahead of the first digit
    // read as 0, so 5 under D3 gives 005.
    text += number.DigitAt(number.point - left);
    // A comma follows a digit when a multiple of three places remains: in 1234567, after the 1
    // (left is 7) and the 4 (left is 4).
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  // The difference is negative for a number such as 1200, whose digits are 12 with point 4;
  // minDecimals then decides.
  const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text.append(layout.suffix);
}

// A picture such as "#,0.00##원".
Layout PictureLayout(std::string_view pattern) {
  // "#,0.00##원" splits into whole "#,0", decimals "00##" and suffix "원": one whole digit at least,
  // two to four decimals, grouped.
  const size_t start = std::min(pattern.find_first_of("#0."), pattern.size());
  const size_t end = std::min(pattern.find_first_not_of("#0.,", start), pattern.size());
  const std::string_view picture = pattern.substr(start, end - start);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
  // Every place from the first 0 to the point must show, whether it is 0 or #; commas are not
  // places.
  return {.minWhole = static_cast<int>(std::ssize(forced) - std::ranges::count(forced, ',')),
          .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
          .maxDecimals = static_cast<int>(decimals.size()),
          .grouped = Contains(whole, ","),
          .prefix = pattern.substr(0, start),
          .suffix = pattern.substr(end)};
}

// A letter with an optional count, such as "N0". Any other pattern is a picture and has no letter.
struct Standard {
  char letter = 0;
  std::optional<int> count;

  explicit Standard(std::string_view pattern) {
    if (pattern.empty()) pattern = "G";
    // At most a letter and two digits. "#,#" is short enough but fails on its comma, and "000"
    // passes here but has no known letter, so both are pictures.
    if (pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != pattern.npos) return;
    if (const char first = ToUpper(pattern)[0]; Contains("DFGNRX", {&first, 1})) letter = first;
    count = ParseInt(pattern.substr(1));
  }
};

Layout LayoutOf(std::string_view pattern) {
  const Standard standard(pattern);
  if (!standard.letter) return PictureLayout(pattern);
  if (standard.letter == 'D') return {.minWhole = std::max(1, standard.count.value_or(1))};
  if (standard.letter != 'N' && standard.letter != 'F') return {};
  const int decimals = standard.count.value_or(2);
  return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = standard.letter == 'N'};
}

std::string Integer(std::integral auto value, std::string_view pattern) {
  const Standard standard(pattern);
  if (standard.letter != 'X') return Lay(ToDecimal(value), LayoutOf(pattern));
  // A negative value shows its 64-bit two's complement, so -1 gives sixteen digits f.
  const std::string hex = PadLeft(Chars(static_cast<uint64_t>(value), 16), standard.count.value_or(0), '0');
  return pattern[0] == 'X' ? ToUpper(hex) : hex;
}

std::string Real(std::floating_point auto value, int significant, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) value = 0;  // no "-0"
  const Standard standard(pattern);
  if (standard.letter == 'R') return ToUpper(Chars(value));
  if (standard.letter != 'G') return Lay(ToDecimal(value, significant), LayoutOf(pattern));
  return ToUpper(Chars(value, std::chars_format::general, standard.count.value_or(significant)));
}

// What stands between the braces: index[,width][:pattern].
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArg> values) {
  // The head ends at the first colon, so the comma in a pattern such as "#,0" is not taken for a
  // width.
  const std::string_view head = place.substr(0, place.find(':'));
  const size_t comma = head.find(',');
  const auto index = ParseInt<size_t>(head.substr(0, comma));
  // int8_t holds the width to -128 to 127. A wider one makes the whole place malformed, so a text
  // cannot ask for huge padding.
  const auto width = ParseInt<int8_t>(comma == head.npos ? "0" : head.substr(comma + 1));
  if (!index || *index >= values.size() || !width) return std::nullopt;
  // Without a colon, head is all of place; the min keeps substr from throwing and leaves the
  // pattern empty.
  const std::string text = values.begin()[*index].ToString(place.substr(std::min(head.size() + 1, place.size())));
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatArg::Number(int64_t value, std::string_view pattern) { return Integer(value, pattern); }
std::string FormatArg::Number(uint64_t value, std::string_view pattern) { return Integer(value, pattern); }
std::string FormatArg::Number(float value, std::string_view pattern) { return Real(value, 7, pattern); }
std::string FormatArg::Number(double value, std::string_view pattern) { return Real(value, 15, pattern); }

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> values) {
  std::string out;
  while (!text.empty()) {
    const bool doubled = text.starts_with("{{") || text.starts_with("}}");
    const size_t close = text[0] == '{' && !doubled ? text.find('}') : text.npos;
    if (const auto filled = close == text.npos ? std::nullopt : FillPlace(text.substr(1, close - 1), values)) {
      // The filled text goes straight to `out` and is not scanned again, so braces inside a value
      // stay as they are.
      out += *filled;
      text.remove_prefix(close + 1);
    } else {
      // A brace that opens no valid place is copied alone and scanning goes on right after it:
      // "{x} {0}" with 5 gives "{x} 5".
      out += text[0];
      text.remove_prefix(doubled ? 2 : 1);
    }
  }
  return out;
}

std::optional<int64_t> detail::ParseSigned(std::string_view text) { return ParseAll<int64_t>(text); }
std::optional<uint64_t> detail::ParseUnsigned(std::string_view text) { return ParseAll<uint64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseAll<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseAll<float>(text); }

}  // namespace engine
