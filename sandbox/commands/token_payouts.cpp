// The older my page's token section: a pay-out address, pay-out requests, and the QRB history they show.

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/ledger.h"
#include "world/otp.h"
#include "world/payouts.h"

namespace sandbox {
namespace {

// Income is earned (1), spending completed (3); a pending request heads the list as requested (2), and a cancelled
// one is listed as such (4), without the return that undid it.
std::string TokenStatus(const Json& entry) {
  if (entry.at("kind") == "payout") return entry.value("payout_status", "") == "cancelled" ? "4" : "3";
  return Amount::FromJson(entry.at("amount")).value_or(Amount()).IsNegative() ? "3" : "1";
}

Json HistoryRows(Json& member) {
  Json rows = Json::array();
  const Json& payout = Payout(member);
  if (payout.at("pending") != "0") {
    rows.push_back({{"date", ""},
                    {"token_status", "2"},
                    {"contents", "출금 요청"},
                    {"token_count", "-" + payout.at("pending").get<std::string>()}});
  }
  for (const Json& entry : TokenHistory(member, "QRB")) {
    if (entry.at("kind") == "payout_return" || entry.value("payout_status", "") == "pending") continue;
    rows.push_back({{"date", FormatDate(entry.at("at"))},
                    {"token_status", TokenStatus(entry)},
                    {"contents", entry.at("kind")},
                    {"token_count", entry.at("amount")}});
  }
  return rows;
}

Json GetMyQrbTokenHistory(Call& call) {
  Json& member = call.Member();
  const Json& payout = Payout(member);
  const Json rows = HistoryRows(member);
  const Page page = CursorPage(call, static_cast<int64_t>(rows.size()));
  Json data = Json::array();
  for (int64_t row = page.first; row < page.end; ++row) data.push_back(rows.at(row));
  return {{"wallet_info",
           {{"wallet_address", payout.at("address")},
            {"token_count", std::to_string(TokenAmount(member, "QRB").WholeUnits())},
            {"withdraw_token_status", payout.at("pending") == "0" ? "0" : "1"},
            {"withdraw_token_count", payout.at("pending")}}},
          {"page_info", PageInfo(page)},
          {"data", data}};
}

// The older screens send neither the password nor an authenticator code; whichever a request carries is checked as a
// withdrawal's is, and counts toward the same lock. Gives the step of a code that is to be spent once it has served.
std::optional<int64_t> CheckCarriedProofs(Call& call) {
  Json& member = call.Member();
  if (const Field* password = call.request.Find("passwd")) CheckOrderPassword(call.world, member, password->value);
  if (const Field* code = call.request.Find("otp_number")) return MatchOtp(call.world, member, code->value);
  return std::nullopt;
}

void SpendCarriedCode(Call& call, std::optional<int64_t> step) {
  if (step) SpendOtpStep(call.Member(), *step);
}

// A chain's address is at most a hundred or so characters.
constexpr size_t kLongestWalletAddress = 128;

Json SaveWalletAddress(Call& call) {
  const std::string address = Trim(call.Text("wallet_address", kLongestWalletAddress));
  if (address.empty()) throw Refusal{"error", "지갑 주소를 입력하세요"};
  const std::optional<int64_t> step = CheckCarriedProofs(call);
  Payout(call.Member())["address"] = address;
  SpendCarriedCode(call, step);
  return {{"result_text", "지갑 주소가 등록되었습니다."}};
}

// The amount is judged here, as typed: a whole number of QRB within the balance.
Json RequestQrbTokenWithdraw(Call& call) {
  Json& member = call.Member();
  Json& payout = Payout(member);
  if (payout.at("address") == "") throw Refusal{"error", "지갑 주소를 먼저 등록해 주세요."};
  if (payout.at("pending") != "0") throw Refusal{"error", "이미 출금 요청 중입니다."};
  const std::optional<int64_t> amount = ParseInteger(call.Text("token_count"));
  if (!amount || *amount <= 0) throw Refusal{"error", "출금 금액을 확인해 주세요."};
  if (Amount::Whole(*amount) > TokenAmount(member, "QRB")) throw Refusal{"error", "보유한 QRB가 부족합니다."};
  const std::optional<int64_t> step = CheckCarriedProofs(call);
  RequestPayout(call.world, member, *amount);
  SpendCarriedCode(call, step);
  return {{"result_text", "출금 요청이 접수되었습니다."}};
}

}  // namespace

void AddTokenPayoutCommands(Routes& routes) {
  routes.ForMembers(202, GetMyQrbTokenHistory);
  routes.ForMembers(203, SaveWalletAddress);
  routes.ForMembers(204, RequestQrbTokenWithdraw);
}

}  // namespace sandbox
