/*
 * Writes the capped balance as text and reads it backwards into the boxes.
 */
#include "main/home/balance_digits.h"

#include <algorithm>
#include <string>

namespace Trovi {

std::array<BalanceDigit, 7> BalanceDigits(uint64_t balance) {
  constexpr uint64_t kLargest = 9'999'999;
  const std::string shown = std::to_string(std::min(balance, kLargest));
  std::array<BalanceDigit, 7> boxes{};
  // For 120 the first boxes hold 0, 2 and 1; the other four stay disabled.
  for (size_t i = 0; i < shown.size(); ++i) boxes[i] = {shown[shown.size() - 1 - i], true};
  return boxes;
}

}  // namespace Trovi
