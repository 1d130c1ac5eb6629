/*
 * Splits a typed amount into a sign and two digit strings without padding zeros, so that amounts
 * compare exactly as text, and uses that to guard an input field. AmountFilter::Check parses the
 * field and the balance, compares them, then either remembers the new text or writes the last
 * accepted one back.
 */
#include "wallet/wizards/amount_text.h"

#include <algorithm>

#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/input_field.h"

namespace Trovi {
namespace {

// Takes every char value, while std::isdigit is undefined for the negative ones that bytes of
// Korean text can have.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<AmountText> AmountText::Parse(std::string_view typed) {
  const std::string trimmed = Trim(typed);
  std::string_view text = trimmed;
  AmountText amount;
  if (text.starts_with('-') || text.starts_with('+')) {
    amount._negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // The digit count refuses "", "-" and "."; "5." and ".5" pass, as one side may be empty.
  if (whole.size() + fraction.size() == 0 || !std::ranges::all_of(whole, IsDigit) ||
      !std::ranges::all_of(fraction, IsDigit)) {
    return std::nullopt;
  }
  // "007" gives "7". For "000" the search finds nothing, and the min turns npos into the size,
  // leaving "".
  amount._whole = std::string(whole.substr(std::min(whole.find_first_not_of('0'), whole.size())));
  // "500" gives "5". For "00" npos + 1 wraps to 0, leaving "".
  amount._fraction = std::string(fraction.substr(0, fraction.find_last_not_of('0') + 1));
  if (amount._whole.empty() && amount._fraction.empty()) amount._negative = false;  // -0 is 0
  return amount;
}

std::string AmountText::General() const {
  std::string text = (_negative ? "-" : "") + (_whole.empty() ? std::string("0") : _whole);
  return _fraction.empty() ? text : text + "." + _fraction;
}

double AmountText::ToDouble() const { return ParseDouble(General()).value_or(0); }

std::strong_ordering AmountText::CompareSize(const AmountText& other) const {
  // Without leading zeros the longer whole part is the larger: "10" beats "9", which text order
  // alone would reverse.
  if (_whole.size() != other._whole.size()) return _whole.size() <=> other._whole.size();
  if (const auto whole = _whole <=> other._whole; whole != 0) return whole;
  return _fraction <=> other._fraction;  // no trailing zeros, so text order is number order
}

std::strong_ordering AmountText::operator<=>(const AmountText& other) const {
  if (_negative != other._negative) return _negative ? std::strong_ordering::less : std::strong_ordering::greater;
  const auto size = CompareSize(other);
  // Between negatives the larger size is the smaller number: -5 is less than -3.
  return _negative ? 0 <=> size : size;
}

bool AmountFilter::Check(InputField& field, const std::string& msg, std::string_view balance) {
  const std::optional<AmountText> amount = msg.empty() ? AmountText::Parse("0") : AmountText::Parse(field.Text());
  if (!amount || (_refuseNegative && amount->IsNegative())) {
    PutBack(field, NUMBERS_ONLY);
    return false;
  }
  const std::optional<AmountText> held = AmountText::Parse(balance);
  if (!held) return false;
  if (*amount > *held) {
    PutBack(field, MORE_THAN_HELD);
    return false;
  }
  // Stored only after every check has passed, so PutBack has an accepted text to restore, or the
  // empty one at the start.
  _prevCount = msg;
  _amount = *amount;
  return true;
}

void AmountFilter::PutBack(InputField& field, const char* notice) {
  field.SetText(_prevCount);
  ShowNoticeOnTop(notice);
}

}  // namespace Trovi
