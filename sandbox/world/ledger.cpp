/*
 * Converts token amounts between decimal text and exact integers, and moves the balances of
 * members. Deposits, withdrawals and exchanges first check their own terms and then go through
 * BookTokens, which changes the balance and appends the movement to the history, so a refused
 * request leaves both as they were. Exchanges also read that history back to learn how much of the
 * day's limit is used. Balances are stored as text and parsed again on each read.
 */
#include "world/ledger.h"

#include <algorithm>
#include <charconv>

#include "base/calendar.h"
#include "base/cipher.h"
#include "base/refusal.h"
#include "world/points.h"

namespace sandbox {
namespace {

const Json& LedgerToken(World& world, const std::string& symbol) {
  const Json* token = FindBy(world.Content("tokens"), "symbol", symbol);
  if (!token) throw Refusal{"error", "지원하지 않는 토큰입니다."};
  return *token;
}

Amount Rule(World& world, const std::string& name) { return *Amount::FromJson(world.Content("rules").at(name)); }

Amount TokenField(const Json& token, const std::string& field) { return Amount::FromJson(token.at(field)).value(); }

// What the member has exchanged of one token on the day of `moment`.
Amount ExchangedOnDay(const Json& member, const std::string& symbol, int64_t moment) {
  Amount sum;
  for (const Json& entry : member.at("token_history")) {
    if (entry.at("symbol") == symbol && entry.at("kind") == "exchange" &&
        DayNumber(entry.at("at")) == DayNumber(moment)) {
      // Exchanges are booked with a negative amount, so subtracting adds them up: entries of -30
      // and -20 give 50.
      sum = sum - *Amount::FromJson(entry.at("amount"));
    }
  }
  return sum;
}

}  // namespace

std::optional<Amount> Amount::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view places = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto all_digits = [](std::string_view part) {
    return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
  };
  // Either side of the point may be empty, but not both: "5." and ".5" are read, while "-" and "."
  // are not. The length limits hold the number to 28 digits, which fit in an __int128, so the
  // loops below cannot overflow.
  if (whole.size() + places.size() == 0 || places.size() > kPlaces || whole.size() > kWholeDigits ||
      !all_digits(whole) || !all_digits(places)) {
    return std::nullopt;
  }
  __int128 units = 0;
  for (char digit : whole) units = units * 10 + (digit - '0');
  // Places that were not written count as zeros, so the result is in hundred-millionths whatever
  // the length: "1.5" becomes 150000000.
  for (int place = 0; place < kPlaces; ++place) {
    units = units * 10 + (place < static_cast<int>(places.size()) ? places[place] - '0' : 0);
  }
  return Amount(negative ? -units : units);
}

std::optional<Amount> Amount::FromJson(const Json& value) {
  if (value.is_string()) return Parse(value.get_ref<const std::string&>());
  // A number takes the same path as text, under the same limits. One that dump() writes with an
  // exponent, such as 1e-05, gives nothing.
  if (value.is_number()) return Parse(value.dump());
  return std::nullopt;
}

std::string Amount::Text() const {
  __int128 size = _units < 0 ? -_units : _units;
  std::string digits;
  // Makes at least nine digits, so that one is left before the point: 5 units become 000000005 and
  // then 0.00000005.
  for (; size > 0 || digits.size() <= kPlaces; size /= 10) digits.insert(digits.begin(), char('0' + size % 10));
  std::string places = digits.substr(digits.size() - kPlaces);
  // When all the places are zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole part is erased and no point is printed.
  places.erase(places.find_last_not_of('0') + 1);
  const std::string text = (_units < 0 ? "-" : "") + digits.substr(0, digits.size() - kPlaces);
  return places.empty() ? text : text + "." + places;
}

Amount TokenAmount(const Json& member, const std::string& symbol) {
  const Json& tokens = member.at("tokens");
  // A token the member has never held has no key, which means a balance of zero.
  if (!tokens.contains(symbol)) return Amount();
  const std::optional<Amount> balance = Amount::FromJson(tokens.at(symbol));
  if (!balance) throw Refusal{"error", "토큰 잔액을 확인할 수 없습니다. 고객센터에 문의해 주세요."};
  return *balance;
}

std::string TokenBalance(const Json& member, const std::string& symbol) { return TokenAmount(member, symbol).Text(); }

// The entry is returned by reference into the member's history, so it holds only until the next
// movement is appended.
const Json& BookTokens(World& world, Json& member, const std::string& symbol, const Amount& change,
                       const std::string& kind, const Json& details) {
  const Amount balance = TokenAmount(member, symbol) + change;
  // Checked before anything is written; a balance of exactly zero is allowed.
  if (balance.IsNegative()) throw Refusal{"not_enough_token", "보유한 토큰이 부족합니다."};
  member["tokens"][symbol] = balance.Text();
  Json entry = {{"no", world.NextNumber("token_movement")},
                {"at", world.Now()},
                {"symbol", symbol},
                {"kind", kind},
                {"amount", change.Text()},
                {"balance", balance.Text()}};
  // Merged last, so a detail named like one of the fields above would replace it.
  entry.update(details);
  return member["token_history"].emplace_back(std::move(entry));
}

const Json& DepositTokens(World& world, Json& member, const std::string& symbol, const Amount& amount) {
  // Called only for its refusal of an unknown symbol, since BookTokens accepts any.
  LedgerToken(world, symbol);
  if (!amount.IsPositive()) throw Refusal{"error", "입금할 수량이 올바르지 않습니다."};
  return BookTokens(world, member, symbol, amount, "deposit", {{"transaction_id", "0x" + RandomHex(32)}});
}

const Json& WithdrawTokens(World& world, Json& member, const Withdrawal& withdrawal) {
  const Json& token = LedgerToken(world, withdrawal.symbol);
  if (token.at("status") == 2) throw Refusal{"error", "출금이 제한된 토큰입니다."};
  if (withdrawal.to_address.empty()) throw Refusal{"error", "입금 주소를 입력해 주세요."};
  const Amount minimum = TokenField(token, "minimum_withdrawal");
  // The sign is tested apart from the minimum, so that zero is refused even for a token whose
  // minimum is 0. The minimum itself may be withdrawn.
  if (!withdrawal.amount.IsPositive() || withdrawal.amount < minimum) {
    throw Refusal{"error", "최소 " + minimum.Text() + withdrawal.symbol + " 이상 출금 가능합니다."};
  }
  const Amount fee = TokenField(token, "commission");
  // An amount equal to the fee is refused too, as nothing would arrive.
  if (withdrawal.amount <= fee) throw Refusal{"error", "수수료보다 많은 양을 출금해 주세요."};
  // The full amount leaves the balance: withdrawing 10 at a fee of 1 books -10 and records 9 as
  // received.
  return BookTokens(world, member, withdrawal.symbol, -withdrawal.amount, "withdrawal",
                    {{"transaction_id", "0x" + RandomHex(32)},
                     {"to_address", withdrawal.to_address},
                     {"memo", withdrawal.memo},
                     {"fee", fee.Text()},
                     {"received", (withdrawal.amount - fee).Text()}});
}

Json ExchangeTerms(World& world, const Json& member, const std::string& symbol) {
  const Json& token = LedgerToken(world, symbol);
  return {{"symbol", symbol},
          {"token_count", TokenBalance(member, symbol)},
          {"exchange_rate", TokenField(token, "exchange_rate").Text()},
          {"bonus_rate", TokenField(token, "bonus_rate").Text()},
          {"exchange_limit", Rule(world, "exchange_limit").Text()},
          {"exchange_daily_limit", Rule(world, "exchange_daily_limit").Text()}};
}

const Json& ExchangeTokens(World& world, Json& member, const std::string& symbol, const Amount& amount) {
  const Json& token = LedgerToken(world, symbol);
  if (!amount.IsPositive()) throw Refusal{"error", "교환할 수량을 입력해 주세요."};
  if (amount > Rule(world, "exchange_limit")) throw Refusal{"error", "1회 교환 한도를 넘었습니다."};
  // Only this token's exchanges are summed, so the daily limit applies to each token by itself.
  // Reaching it exactly is allowed.
  if (ExchangedOnDay(member, symbol, world.Now()) + amount > Rule(world, "exchange_daily_limit")) {
    throw Refusal{"error", "오늘의 교환 한도를 넘었습니다."};
  }
  const Amount base = amount.Times(TokenField(token, "exchange_rate"));
  const Amount bonus = base.Times(TokenField(token, "bonus_rate")).Times(*Amount::Parse("0.01"));
  // Base and bonus are rounded down once, as a sum. With 1.5 tokens, a rate of 15 and a bonus of
  // 10 percent, the base is 22.5 and the bonus 2.25, so 24.75 gives 24 points. The bonus's share
  // is 24 - 22 = 2, which keeps the two parts equal to the total.
  const int64_t points = (base + bonus).WholeUnits();
  const int64_t bonus_points = points - base.WholeUnits();
  const Json& entry =
      BookTokens(world, member, symbol, -amount, "exchange", {{"points", points}, {"bonus_points", bonus_points}});
  // Points follow the booking, so a balance that is too small refuses before any are earned.
  // Nothing between the booking and the return may append to the token history, because `entry`
  // refers into it.
  EarnPoints(world, member, points, symbol + " 교환");
  return entry;
}

Json TokenHistory(const Json& member, const std::string& symbol) {
  Json rows = Json::array();
  const Json& history = member.at("token_history");
  for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
    if (entry->at("symbol") == symbol) rows.push_back(*entry);
  }
  return rows;
}

}  // namespace sandbox
