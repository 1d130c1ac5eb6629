#pragma once

#include <array>
#include <cstdint>

namespace Trovi {

// What one of the header's seven balance boxes shows.
struct BalanceDigit {
  char digit = '0';
  bool enabled = false;  // a digit of the balance, rather than a filler

  bool operator==(const BalanceDigit&) const = default;
};

// The boxes from the units up. A balance of 0 shows its one "0" like any digit; a balance too long for the boxes
// shows the largest that fits: its lowest seven digits alone would show far less than the member holds.
std::array<BalanceDigit, 7> BalanceDigits(uint64_t balance);

}  // namespace Trovi
