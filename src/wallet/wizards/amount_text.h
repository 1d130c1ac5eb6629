#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prelude.h"

namespace engine {
class InputField;
}

namespace Trovi {

// A token amount as a player types it or the server sends it: white space around, an optional sign, digits and at
// most one point, with a digit somewhere. No exponent, no separators and no digits but 0 to 9, so "1e3", "١٢" and
// Korean are not amounts: an order carries the amount as typed, so a separator would reach the server inside the
// number. Compared exactly, not as floating point.
class AmountText {
 public:
  static std::optional<AmountText> Parse(std::string_view typed);

  bool IsNegative() const { return _negative; }
  // Without leading or trailing zeros: "10.0" gives "10", "-0.50" gives "-0.5".
  std::string General() const;
  double ToDouble() const;

  std::strong_ordering operator<=>(const AmountText& other) const;
  bool operator==(const AmountText& other) const { return (*this <=> other) == 0; }

 private:
  std::strong_ordering CompareSize(const AmountText& other) const;

  bool _negative = false;
  std::string _whole;     // no leading zeros; empty for zero
  std::string _fraction;  // no trailing zeros
};

// The amount field of the withdraw and exchange wizards, checked at every change against the balance as the server
// sent it. A change that is no amount, or more than the balance, is put back to the last accepted one with a notice.
class AmountFilter {
 public:
  static constexpr char NUMBERS_ONLY[] = "숫자만 입력 가능 합니다";
  static constexpr char MORE_THAN_HELD[] = "현재 보유중인 토큰 보다 많은 양을 출금 할 수 없습니다";

  // With `refuseNegative` a negative amount counts as no amount.
  explicit AmountFilter(bool refuseNegative) : _refuseNegative(refuseNegative) {}

  // True when the field keeps the change; then `Amount` is what it holds (zero for an empty field). A balance that
  // is no amount leaves every change as it is, and gives false.
  bool Check(InputField& field, const std::string& msg, std::string_view balance);
  const AmountText& Amount() const { return _amount; }

 private:
  void PutBack(InputField& field, const char* notice);

  bool _refuseNegative;
  std::string _prevCount;
  AmountText _amount;
};

}  // namespace Trovi
