#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Trovi {

// A token amount as the wallet's fields take it: an optional sign, digits and one optional point, with blanks around
// it allowed. Exponents, group separators and digits of other scripts are not numbers here. Compared exactly, so that
// an amount is never rounded past a balance.
class DecimalText {
 public:
  static std::optional<DecimalText> Parse(std::string_view text);
  static DecimalText Of(uint64_t whole);

  std::strong_ordering operator<=>(const DecimalText& other) const;
  bool operator==(const DecimalText& other) const { return (*this <=> other) == 0; }

 private:
  std::strong_ordering CompareMagnitude(const DecimalText& other) const;

  bool _negative = false;
  std::string _whole;     // without leading zeros; empty for 0
  std::string _fraction;  // without trailing zeros
};

}  // namespace Trovi
