#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/form.h"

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

// The enciphered `data` of an older wallet order: the fields as a JSON object of texts in this order, every character
// beyond ASCII written as an upper-case \u escape (the cipher would turn it into "?").
Escaped SealOrder(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace Trovi
