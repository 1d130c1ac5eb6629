#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prelude.h"

namespace Trovi {

// A token amount as the member typed it: an optional sign, ASCII digits (grouped by commas or not) and at most one
// point, with blanks around. Exponents, other scripts' digits and words do not read.
class TypedAmount {
 public:
  static std::optional<TypedAmount> Read(std::string_view text);

  bool IsPositive() const;
  double Value() const;
  // Compares exactly, without rounding through a double.
  int Compare(const TypedAmount& other) const;

 private:
  bool _negative = false;
  std::string _whole;     // without leading zeros
  std::string _fraction;  // without trailing zeros
};

}  // namespace Trovi
