// A token's movements as the wallet's detail lists them, and one movement in full, both read from the ledger.

#include "base/calendar.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/ledger.h"

namespace sandbox {
namespace {

// Turns a member's ledger entries into the rows of a token's history and into the detail of one
// movement. The list is filtered by direction, then cut to a page, then formatted; the detail is
// found by the entry's number. Both read the direction from the sign of the stored amount, where a
// minus means that tokens went out. Token refuses a symbol the content does not know, which for
// the list happens last, when TokenData is built.
const Json& Token(World& world, const std::string& symbol) {
  for (const Json& token : world.Content("tokens")) {
    if (token.at("symbol") == symbol) return token;
  }
  throw Refusal{"error", "지원하지 않는 토큰입니다."};
}

// The app's kinds: tokens that came in show as "deposit" or "admin", those that went out as "withdraw".
std::string AppKind(const Json& entry) {
  const std::string& kind = entry.at("kind");
  if (kind == "deposit" || kind == "exchange") return kind;
  if (kind == "withdrawal" || kind == "staking" || kind == "payout") return "withdraw";
  // A kind not named above does not fail; it shows as "admin".
  return "admin";
}

// List types: 1 all, 2 what came in, 3 what went out, 4 what failed, of which the ledger keeps none.
bool IsListed(const Json& entry, int64_t list_type) {
  // An amount that cannot be parsed counts as zero, and zero counts as having come in.
  const bool came_in = !Amount::FromJson(entry.at("amount")).value_or(Amount()).IsNegative();
  switch (list_type) {
    case 1:
      return true;
    case 2:
      return came_in;
    case 3:
      return !came_in;
    // Type 4 and any unknown number end here, giving an empty list instead of a refusal.
    default:
      return false;
  }
}

// Works on the text, so the digits stay as stored: "12.5" becomes "+12.5", and "-12.5" is left
// alone.
std::string Signed(const Json& entry) {
  const std::string amount = entry.at("amount");
  return amount.starts_with('-') ? amount : "+" + amount;
}

std::string Unsigned(const Json& entry) {
  const std::string amount = entry.at("amount");
  return amount.starts_with('-') ? amount.substr(1) : amount;
}

// The rates and limits go out as text here, a bonus_rate of 5 as "5", whereas the wallet list
// passes on the JSON values unchanged.
Json TokenData(Call& call, const std::string& symbol) {
  const Json& token = Token(call.world, symbol);
  const Json& rules = call.world.Content("rules");
  return {{"token_name", symbol},
          {"token_count", TokenBalance(call.Member(), symbol)},
          {"bonus_rate", std::to_string(token.at("bonus_rate").get<int64_t>())},
          {"exchange_rate", std::to_string(token.at("exchange_rate").get<int64_t>())},
          {"exchange_token_to_lp_limit", Dump(rules.at("exchange_limit"))},
          {"exchange_token_to_lp_daily_limit", Dump(rules.at("exchange_daily_limit"))},
          {"current_price", token.at("price")},
          {"high_price", token.at("high")},
          {"low_price", token.at("low")},
          {"withdraw_commission", token.at("commission")},
          {"withdraw_commission_symbol", symbol},
          {"minimum_withdraw_amount", token.at("minimum_withdrawal")}};
}

Json GetWalletHistoryList(Call& call) {
  const std::string& symbol = call.Text("symbol");
  const int64_t list_type = call.Integer("list_type");
  Json listed = Json::array();
  // Filtering comes before paging, so the page is cut from the entries that match and not from the
  // whole history.
  for (const Json& entry : TokenHistory(call.Member(), symbol)) {
    if (IsListed(entry, list_type)) listed.push_back(entry);
  }
  const Page page = CursorPage(call, std::ssize(listed));
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    const Json& entry = listed[index];
    // Two identifiers are easily confused: the reply's transaction_id is the entry's "no", which
    // GetTransactionDetail takes back, while the entry's own "transaction_id" goes out as tx_hash.
    rows.push_back({{"transaction_id", entry.at("no")},
                    {"tx_hash", entry.value("transaction_id", "")},
                    {"amount", Signed(entry)},
                    {"date", FormatTime(entry.at("at"), "%Y-%m-%d %H:%M")},
                    {"type", AppKind(entry)}});
  }
  return {
      {"page_info", PageInfo(page)}, {"data", rows}, {"list_type", list_type}, {"token_data", TokenData(call, symbol)}};
}

Json GetTransactionDetail(Call& call) {
  const int64_t number = call.Integer("transaction_id");
  const Json& member = call.Member();
  for (const Json& entry : member.at("token_history")) {
    if (entry.at("no") != number) continue;
    const bool out = Amount::FromJson(entry.at("amount")).value_or(Amount()).IsNegative();
    const std::string own = member.at("wallet_address");
    const std::string other = entry.value("to_address", "");
    // For a stored "-3" the reply says "3", from the member's own address to the entry's
    // to_address; for "3" the member is the receiver, and a missing sender shows as "-".
    return {{"data",
             {{"coin_symbol", entry.at("symbol")},
              {"amount", Unsigned(entry)},
              {"to_address", out ? other : own},
              {"user_from_address", out ? own : entry.value("from_address", "-")},
              {"commission", entry.value("fee", "0")},
              {"memo", entry.value("memo", "")},
              {"tx_hash", entry.value("transaction_id", "")},
              {"etherscan_url", ""},
              {"type", AppKind(entry)}}}};
  }
  // Only the caller's own history is searched, so another member's number is refused like one that
  // does not exist.
  throw Refusal{"error", "거래 내역을 찾을 수 없습니다."};
}

}  // namespace

void AddWalletHistoryCommands(Routes& routes) {
  routes.ForMembers(601, GetWalletHistoryList);
  routes.ForMembers(604, GetTransactionDetail);
}

}  // namespace sandbox
