#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/world.h"

namespace sandbox {

// An exact token amount: a whole number of hundred-millionths, so that sums and comparisons never round.
class Amount {
 public:
  static constexpr int kPlaces = 8;
  // Whole digits enough for any balance, which still leave room to multiply by a rate.
  static constexpr int kWholeDigits = 20;

  Amount() = default;
  static Amount Whole(int64_t units) { return Amount(static_cast<__int128>(units) * Scale()); }
  // Plain decimal text: an optional minus sign, at most twenty digits, and at most eight places after one point ("12",
  // "0.5", ".5"). Exponents, signs in the middle, other digits and blanks give nothing.
  static std::optional<Amount> Parse(std::string_view text);
  // A number or a text as stored; a number that saved state holds from before is read through its shortest text.
  static std::optional<Amount> FromJson(const Json& value);

  // Without trailing zeros: "1250.5", "0", "-3".
  std::string Text() const;
  // Truncated toward zero.
  int64_t WholeUnits() const { return static_cast<int64_t>(_units / Scale()); }

  // Truncated toward zero to eight places.
  Amount Times(const Amount& factor) const { return Amount(_units * factor._units / Scale()); }
  Amount operator+(const Amount& other) const { return Amount(_units + other._units); }
  Amount operator-(const Amount& other) const { return Amount(_units - other._units); }
  Amount operator-() const { return Amount(-_units); }
  auto operator<=>(const Amount&) const = default;
  bool IsPositive() const { return _units > 0; }
  bool IsNegative() const { return _units < 0; }

 private:
  explicit Amount(__int128 units) : _units(units) {}
  static constexpr __int128 Scale() { return 100'000'000; }

  __int128 _units = 0;
};

// A member's "tokens" holds each token's balance as text, and "token_history" every movement, oldest first:
// {"no", "at", "symbol", "kind", "amount" (signed), "balance" (after it), ...details}. Kinds: "deposit", "mining",
// "withdrawal", "exchange", "staking", "staking_return", "interest", "payout", "payout_return".
Amount TokenAmount(const Json& member, const std::string& symbol);
// A stored balance that cannot be read exactly refuses what asked for it, rather than count as nothing.
// Token amounts travel as text.
std::string TokenBalance(const Json& member, const std::string& symbol);

// Moves a balance by `change` and writes the movement into the history; `details` is merged into the entry. Refuses
// with "not_enough_token" when the balance would fall below zero. Gives the entry.
const Json& BookTokens(World& world, Json& member, const std::string& symbol, const Amount& change,
                       const std::string& kind, const Json& details = Json::object());

// Credits tokens that arrived from outside.
const Json& DepositTokens(World& world, Json& member, const std::string& symbol, const Amount& amount);

struct Withdrawal {
  std::string symbol;
  Amount amount;
  std::string to_address;
  std::string memo;
};
// Sends tokens to an outside address under the token's minimum; the fee is taken out of the amount sent. Gives the
// entry, whose "transaction_id" names the transfer.
const Json& WithdrawTokens(World& world, Json& member, const Withdrawal& withdrawal);

// The terms of exchanging a token into points: "exchange_rate" points a token, plus "bonus_rate" percent.
Json ExchangeTerms(World& world, const Json& member, const std::string& symbol);
// Turns tokens into points at the token's rate and bonus, under the limit of one exchange and of the day, in whole
// points rounded down, so never more than the tokens are worth. The points are booked too. Gives the entry, whose
// "points" holds the points gained, "bonus_points" the bonus's share.
const Json& ExchangeTokens(World& world, Json& member, const std::string& symbol, const Amount& amount);

// The movements of one token, newest first.
Json TokenHistory(const Json& member, const std::string& symbol);

}  // namespace sandbox
