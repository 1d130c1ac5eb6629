/*
 * Holds a typed amount as a sign and two digit strings, so comparing stays exact at any length.
 * Read does the normalising that the other methods rest on: zero has both strings empty and no
 * sign, and a whole part has no leading zeros. Value alone leaves the strings, by way of
 * ParseDouble.
 */
#include "wallet/older/typed_amount.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace Trovi {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Commas may group the whole part only, and never stand first or last.
std::optional<std::string> WholeDigits(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.front() == ',' || text.back() == ',') return std::nullopt;
  std::string digits;
  for (size_t i = 0; i < text.size(); ++i) {
    // The check on the front makes text[i - 1] valid here. A second comma in a row falls to the
    // digit test: "1,234" gives 1234, "1,,2" is refused.
    if (text[i] == ',' && text[i - 1] != ',') continue;
    if (!IsDigit(text[i])) return std::nullopt;
    digits += text[i];
  }
  return digits;
}

}  // namespace

std::optional<TypedAmount> TypedAmount::Read(std::string_view typed) {
  std::string text = Trim(typed);
  TypedAmount amount;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    amount._negative = text.front() == '-';
    text.erase(0, 1);
  }
  const size_t point = text.find('.');
  const auto whole = WholeDigits(std::string_view(text).substr(0, point));
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // A second point lands in the fraction and fails as a non-digit. "5." and ".5" read, "." alone
  // does not.
  if (!whole || !std::ranges::all_of(fraction, IsDigit) || (whole->empty() && fraction.empty())) return std::nullopt;
  // "007" gives "7". For "000" nothing is found, and min turns npos into the size, which leaves an
  // empty string.
  amount._whole = whole->substr(std::min(whole->find_first_not_of('0'), whole->size()));
  // "500" gives "5"; for all zeros npos + 1 wraps to 0, so nothing is kept.
  amount._fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  // "-0" becomes plain zero, else Compare would put it below "0".
  if (amount._whole.empty() && amount._fraction.empty()) amount._negative = false;
  return amount;
}

bool TypedAmount::IsPositive() const { return !_negative && (!_whole.empty() || !_fraction.empty()); }

double TypedAmount::Value() const {
  const std::string text = (_negative ? "-" : "") + (_whole.empty() ? "0" : _whole) + "." + _fraction + "0";
  return ParseDouble(text).value_or(0);
}

int TypedAmount::Compare(const TypedAmount& other) const {
  const auto magnitude = [](const TypedAmount& a, const TypedAmount& b) {
    // Without leading zeros the longer whole part is the larger: 10 beats 9, though "10" sorts
    // before "9" as text.
    if (a._whole.size() != b._whole.size()) return a._whole.size() < b._whole.size() ? -1 : 1;
    if (const int whole = a._whole.compare(b._whole)) return whole < 0 ? -1 : 1;
    const size_t places = std::max(a._fraction.size(), b._fraction.size());
    const int fraction = PadRight(a._fraction, static_cast<int>(places), '0')
                             .compare(PadRight(b._fraction, static_cast<int>(places), '0'));
    return fraction == 0 ? 0 : (fraction < 0 ? -1 : 1);
  };
  const bool negative = _negative, otherNegative = other._negative;
  if (negative != otherNegative) return negative ? -1 : 1;
  // Between two negatives the larger magnitude is the smaller amount: -2 against -1 gives -1.
  return negative ? -magnitude(*this, other) : magnitude(*this, other);
}

}  // namespace Trovi
