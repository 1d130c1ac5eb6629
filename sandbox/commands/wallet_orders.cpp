// The orders that move tokens or bind an authenticator: each comes enciphered in the field "data".

#include "base/text.h"
#include "commands/families.h"
#include "commands/orders.h"
#include "world/ledger.h"
#include "world/members.h"
#include "world/otp.h"

namespace sandbox {
namespace {

// The reply's secret goes out percent-escaped, as the app's older screens expect it.
std::string EscapedBase64(std::string text) {
  text = ReplaceAll(std::move(text), "+", "%2b");
  text = ReplaceAll(std::move(text), "/", "%2f");
  return ReplaceAll(std::move(text), "=", "%3d");
}

Amount OrderAmount(const Json& order, const std::string& key) {
  const std::optional<Amount> amount = Amount::Parse(OrderText(order, key));
  if (!amount || !amount->IsPositive()) throw Refusal{"error", "수량을 올바르게 입력해 주세요."};
  return *amount;
}

// The older wallet screens trade only the brand token, and name no symbol.
std::string OrderSymbol(const Json& order) { return order.contains("symbol") ? OrderText(order, "symbol") : "QRB"; }

void CheckPassword(Call& call, const Json& order) {
  CheckOrderPassword(call.world, call.Member(), OrderText(order, "passwd"));
}

// The console names where the authenticator's current code can be read, never the secret itself.
Json MakeOtpSecret(Call& call) {
  Json& member = call.Member();
  const std::string secret = IssueOtpSecret(call.world, member);
  const std::string id = member.at("id");
  call.world.Setup().print("An authenticator secret was issued to " + id +
                           "; its current code: " + call.world.Url("/control/otp?id=" + id));
  return {{"secret", EscapedBase64(call.world.RequestCipher().Encrypt(secret))}};
}

Json VerifyOtpNumber(Call& call) {
  const Json order = call.Secret("data");
  Json& member = call.Member();
  // An authenticator in place of a registered one asks the member's password and a current code of the old one.
  if (member.at("has_otp").get<bool>()) {
    CheckPassword(call, order);
    MatchOtp(call.world, member, OrderText(order, "otp_number"));
  }
  RegisterOtp(call.world, member, OrderText(order, "secret"), OrderText(order, "number"));
  return {{"result_text", "OTP 등록 완료"}};
}

Json WalletWithDraw(Call& call) {
  Json& member = call.Member();
  const Json order = call.Secret("data");
  CheckPassword(call, order);
  const Withdrawal withdrawal{.symbol = OrderSymbol(order),
                              .amount = OrderAmount(order, "amount"),
                              .to_address = OrderText(order, "to_address"),
                              .memo = OrderText(order, "memo")};
  const int64_t step = MatchOtp(call.world, member, OrderText(order, "otp_number"));
  const Json& entry = WithdrawTokens(call.world, member, withdrawal);
  SpendOtpStep(member, step);
  return {{"transaction_id", entry.at("transaction_id")}};
}

Json ExchangeTokenInfo(Call& call) {
  Json& member = call.Member();
  Json terms = ExchangeTerms(call.world, member, call.Text("symbol"));
  terms["user_qrb"] = TokenBalance(member, "QRB");
  return terms;
}

Json ExchangeTokenToLP(Call& call) {
  Json& member = call.Member();
  const Json order = call.Secret("data");
  CheckPassword(call, order);
  const std::string symbol = OrderSymbol(order);
  // The older exchange screen sends its amount as "qrb".
  const Amount amount = OrderAmount(order, order.contains("qrb") ? "qrb" : "token_count");
  const int64_t step = MatchOtp(call.world, member, OrderText(order, "otp_number"));
  const Json terms = ExchangeTerms(call.world, member, symbol);
  const Json& entry = ExchangeTokens(call.world, member, symbol, amount);
  SpendOtpStep(member, step);
  Json tokens = Json::array();
  for (const auto& [held, balance] : member.at("tokens").items()) {
    tokens.push_back({{"symbol", held}, {"remainder_cnt", TokenBalance(member, held)}});
  }
  return {{"exchange_rate", terms.at("exchange_rate")},
          {"bonus_rate", terms.at("bonus_rate")},
          {"bonus_lp", entry.at("bonus_points")},
          {"exchanged_lp", entry.at("points")},
          {"user_lp", member.at("points")},
          {"user_tokens", tokens}};
}

}  // namespace

void AddWalletOrderCommands(Routes& routes) {
  routes.ForMembers(602, WalletWithDraw);
  routes.ForMembers(729, MakeOtpSecret);
  routes.ForMembers(730, VerifyOtpNumber);
  routes.ForMembers(752, ExchangeTokenToLP);
  routes.ForMembers(753, ExchangeTokenInfo);
}

}  // namespace sandbox
