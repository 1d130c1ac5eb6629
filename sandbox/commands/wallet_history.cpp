// The wallet's lookups: whether withdrawal is open, the withdrawal fee, and a token's movements page by page and one
// by one, read from the member's ledger.

#include "base/calendar.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/ledger.h"

namespace sandbox {
namespace {

// The history's kinds as the wallet screens name them.
std::string ScreenKind(const Json& entry) {
  const std::string kind = entry.at("kind");
  if (kind == "withdrawal") return "withdraw";
  if (kind == "staking" || kind == "staking_return" || kind == "interest") return "mining";
  return kind;
}

// 1 withdrawals, 2 deposits, 3 failed ones (the sandbox's transfers never fail), anything else all.
bool InList(const Json& entry, int64_t listType) {
  switch (listType) {
    case 1:
      return ScreenKind(entry) == "withdraw";
    case 2:
      return ScreenKind(entry) == "deposit";
    case 3:
      return false;
    default:
      return true;
  }
}

std::string Unsigned(const std::string& amount) { return amount.starts_with('-') ? amount.substr(1) : amount; }

const Json& TokenOf(Call& call, const std::string& symbol) {
  const Json* token = FindBy(call.world.Content("tokens"), "symbol", symbol);
  if (!token) throw Refusal{"error", "지원하지 않는 토큰입니다."};
  return *token;
}

Json WalletWithDrawService(Call& call) {
  if (call.Member().at("wallet_address") == "") throw Refusal{"error", "전자 지갑을 먼저 만들어 주세요."};
  return {{"service_status", "true"}, {"service_message", ""}};
}

Json GetWithDrawCommission(Call& call) {
  const Json& token = TokenOf(call, call.Text("symbol"));
  return {{"commission_symbol", token.at("symbol")}, {"commission", token.at("commission")}};
}

Json GetWalletHistoryList(Call& call) {
  const std::string symbol = call.Text("symbol");
  const Json& token = TokenOf(call, symbol);
  Json listed = Json::array();
  for (const Json& entry : TokenHistory(call.Member(), symbol)) {
    if (InList(entry, call.Integer("list_type"))) listed.push_back(entry);
  }
  const Page page = CursorPage(call, static_cast<int64_t>(listed.size()));
  Json rows = Json::array();
  for (int64_t i = page.first; i < page.end; ++i) {
    const Json& entry = listed.at(i);
    rows.push_back({{"transaction_id", entry.at("no")},
                    {"tx_hash", entry.value("transaction_id", "")},
                    {"amount", Unsigned(entry.at("amount"))},
                    {"date", FormatTime(entry.at("at"))},
                    {"type", ScreenKind(entry)}});
  }
  return {{"page_info", PageInfo(page)},
          {"data", rows},
          {"list_type", call.Integer("list_type")},
          {"token_data",
           {{"token_name", symbol},
            {"token_count", TokenBalance(call.Member(), symbol)},
            {"withdraw_commission", token.at("commission")},
            {"withdraw_commission_symbol", symbol},
            {"minimum_withdraw_amount", token.at("minimum_withdrawal")}}}};
}

Json GetTransactionDetail(Call& call) {
  Json& member = call.Member();
  const int64_t number = call.Integer("transaction_id");
  for (const Json& entry : member.at("token_history")) {
    if (entry.at("no") != number) continue;
    const std::string hash = entry.value("transaction_id", "");
    const bool outgoing = ScreenKind(entry) == "withdraw";
    const std::string own = member.at("wallet_address");
    return {{"data",
             {{"coin_symbol", entry.at("symbol")},
              {"amount", Unsigned(entry.at("amount"))},
              {"to_address", outgoing ? entry.value("to_address", "") : own},
              {"user_from_address", outgoing ? own : ""},
              {"commission", entry.value("fee", "0")},
              {"memo", entry.value("memo", "")},
              {"tx_hash", hash},
              {"etherscan_url", hash.empty() ? "" : call.world.Url("/pages/tx/" + hash)},
              {"type", ScreenKind(entry)}}}};
  }
  throw Refusal{"error", "거래 내역을 찾을 수 없습니다."};
}

}  // namespace

void AddWalletHistoryCommands(Routes& routes) {
  routes.ForMembers(5, WalletWithDrawService);
  routes.ForMembers(601, GetWalletHistoryList);
  routes.ForMembers(604, GetTransactionDetail);
  routes.ForMembers(605, GetWithDrawCommission);
}

}  // namespace sandbox
