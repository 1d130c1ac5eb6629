/*
 * Turns prices and balances into display text. Prices are parsed into a sign and two strings of
 * digits, and are cut, rounded and grouped on those digits, so long numbers lose nothing to
 * floating point. A price that is not a plain decimal is returned as it came.
 */
#include "wallet/page/wallet_amounts.h"

#include <optional>

#include "engine/base/format.h"
#include "platform/prelude.h"

namespace Trovi {
namespace {

struct Decimal {
  bool negative = false;
  std::string whole;     // at least one digit, no leading zeros
  std::string fraction;  // as many digits as kept
};

// True for an empty text as well, so ParseDecimal tests separately that there is a digit at all.
bool IsDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

std::optional<Decimal> ParseDecimal(std::string_view text) {
  Decimal number;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // "5." and ".5" pass; "-" has no digits, and "1.2.3" fails on the point left in its fraction.
  if ((whole.empty() && fraction.empty()) || !IsDigits(whole) || !IsDigits(fraction)) return std::nullopt;
  const size_t first = whole.find_first_not_of('0');
  number.whole = first == std::string_view::npos ? "0" : std::string(whole.substr(first));
  number.fraction = fraction;
  return number;
}

// Also strips trailing zeros, which IsZero relies on: "0.00" counts as zero only after a cut.
void Cut(Decimal& number, size_t places) {
  if (number.fraction.size() > places) number.fraction.resize(places);
  while (!number.fraction.empty() && number.fraction.back() == '0') number.fraction.pop_back();
}

bool IsZero(const Decimal& number) { return number.whole == "0" && number.fraction.empty(); }

// Adds one to the last digit of the whole part.
void AddOne(std::string& digits) {
  // The carry runs leftwards: "199" becomes "200", and "99" turns to "00" and gains a leading 1.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') return void(++*it);
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Only the second digit decides, so 1.249 gives 1.2; 9.96 carries into the whole part and gives
// 10.
void RoundToOnePlace(Decimal& number) {
  if (number.fraction.size() <= 1) return;
  const bool up = number.fraction[1] >= '5';
  number.fraction.resize(1);
  if (!up) return;
  if (number.fraction[0] != '9') {
    ++number.fraction[0];
    return;
  }
  number.fraction.clear();
  AddOne(number.whole);
}

std::string Grouped(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes wherever a multiple of three digits remains: "1234567" gives "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

// Cuts without rounding: "12.3456" to two places gives "12.34", and "-0.001" gives "0" without its
// sign.
std::string TruncatedPrice(std::string_view price, int places) {
  std::optional<Decimal> number = ParseDecimal(price);
  if (!number) return std::string(price);
  Cut(*number, static_cast<size_t>(places));
  if (IsZero(*number)) return "0";
  std::string text = (number->negative ? "-" : "") + number->whole;
  if (!number->fraction.empty()) text += "." + number->fraction;
  return text;
}

// "1234.5678" gives "1,234.6", "0.5" gives ".5" without the zero, and "0.04" rounds to nothing and
// gives an empty text.
std::string GroupedPrice(std::string_view price) {
  std::optional<Decimal> number = ParseDecimal(price);
  if (!number) return std::string(price);
  Cut(*number, 3);
  RoundToOnePlace(*number);
  Cut(*number, 1);
  if (IsZero(*number)) return "";
  std::string text = number->negative ? "-" : "";
  if (number->whole != "0") text += Grouped(number->whole);
  if (!number->fraction.empty()) text += "." + number->fraction;
  return text;
}

std::string BalanceText(uint64_t points) { return Format("{0:#,###}", points); }

}  // namespace Trovi
