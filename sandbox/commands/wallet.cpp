// The token wallet, token prices and staking payouts.

#include "commands/families.h"
#include "world/ledger.h"
#include "world/progress.h"
#include "world/staking.h"

namespace sandbox {
namespace {

// Answers the wallet commands with JSON built from fixed figures, the world's content and the
// calling member's record; AddWalletCommands binds each handler to its command number. An empty
// wallet_address marks a member without a wallet: CreateWallet fills it, and GetWalletList refuses
// until then. Token facts come from the content's "tokens", while balances are asked of the ledger
// for one member and symbol at a time.
Json CreateWallet(Call& call) {
  Json& member = call.Member();
  // Asking again returns the address already held and counts no second activity.
  if (member.at("wallet_address") == "") {
    member["wallet_address"] = "0x" + RandomHex(20);
    CountActivity(call.world, member, "wallet_created");
  }
  return {{"result_text", "전자 지갑이 만들어졌습니다."}, {"wallet_address", member.at("wallet_address")}};
}

// Of all these fields only token_count depends on the member; the others are read from the token,
// the rules or the world's addresses.
Json WalletRow(Call& call, const Json& token) {
  const Json details = {{"token_name", token.at("symbol")},
                        {"token_count", TokenBalance(call.Member(), token.at("symbol"))},
                        {"bonus_rate", token.at("bonus_rate")},
                        {"exchange_rate", token.at("exchange_rate")},
                        {"exchange_token_to_lp_limit", call.world.Content("rules").at("exchange_limit")},
                        {"exchange_token_to_lp_daily_limit", call.world.Content("rules").at("exchange_daily_limit")},
                        {"token_image", token.at("image")},
                        {"homepage", call.world.Url("/pages/token")},
                        {"kakao_url", call.world.Url("/pages/community")},
                        {"symbol_name_kr", token.at("name_kr")},
                        {"symbol_name_en", token.at("name_en")},
                        {"withdraw_commission_symbol", token.at("symbol")},
                        {"withdraw_commission", token.at("commission")},
                        {"minimum_withdraw_amount", token.at("minimum_withdrawal")}};
  return {{"market_price", {{"current", token.at("price")}, {"high", token.at("high")}, {"low", token.at("low")}}},
          {"token_list", details},
          {"status", token.at("status")}};
}

Json GetWalletList(Call& call) {
  if (call.Member().at("wallet_address") == "") throw Refusal{"error", "전자 지갑을 먼저 만들어 주세요."};
  Json rows = Json::array();
  // Each token of the content gets a row, even one of which the member holds nothing.
  for (const Json& token : call.world.Content("tokens")) rows.push_back(WalletRow(call, token));
  return {{"wallet_data", rows}};
}

// Routed with ForAnyone, so it keeps to the world's content and does not touch call.Member().
Json GetTokenKRW(Call& call) {
  Json rows = Json::array();
  for (const Json& token : call.world.Content("tokens")) {
    rows.push_back({{"current_price", token.at("price")},
                    {"symbol_name_kr", token.at("name_kr")},
                    {"prev_closing_price", token.at("previous_price")}});
  }
  return {{"lists", rows}};
}

// The supply of the brand token, and how much of it has been handed out.
Json GetTokenRemainder(Call&) { return {{"total_token_count", "100000000"}, {"total_issue_token_count", "2481350"}}; }

Json StakingProvideVerify(Call& call) {
  Json& member = call.Member();
  // Settling comes before both reads, so that the balance and the remaining time describe the
  // same, settled state.
  SettleStaking(call.world, member);
  return {{"mb_qrb_token", TokenBalance(member, "QRB")},
          {"monthly_provide_remainder_time", StakingFields(call.world, member).at("monthly_provide_remainder_time")}};
}

}  // namespace

void AddWalletCommands(Routes& routes) {
  routes.ForMembers(412, GetTokenRemainder);
  routes.ForMembers(600, CreateWallet);
  routes.ForMembers(603, GetWalletList);
  routes.ForAnyone(610, GetTokenKRW);
  routes.ForMembers(832, StakingProvideVerify);
}

}  // namespace sandbox
