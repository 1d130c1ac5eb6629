#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Trovi {

// Prices and balances reach the wallet screens as decimal texts, and are cut and written as decimals, digit by digit,
// so that no float ever rounds them: "45000123" stays 45000123.

// The price cut toward zero to that many decimals, without grouping or trailing zeros: "99.999" gives "99.99". A text
// that is no decimal number is shown as it came.
std::string TruncatedPrice(std::string_view price, int places);

// The price cut toward zero to three decimals, then written as "#,###.#": grouped, one decimal rounded half away from
// zero, no digit before the point below 1, and nothing at all for what rounds to 0. "1234.5678" gives "1,234.6".
std::string GroupedPrice(std::string_view price);

// A point balance as "#,###": grouped, and nothing at all for 0.
std::string BalanceText(uint64_t points);

}  // namespace Trovi
