// Whether withdrawal is open, and what it costs.

#include "commands/families.h"

namespace sandbox {
namespace {

// Answers whether the caller may open the withdrawal screen, which takes a wallet address, and
// what commission a token charges.
Json WalletWithDrawService(Call& call) {
  if (call.Member().at("wallet_address") == "") throw Refusal{"error", "전자 지갑을 먼저 만들어 주세요."};
  return {{"service_status", "true"}, {"service_message", ""}};
}

Json GetWithDrawCommission(Call& call) {
  // FindBy gives a pointer, null when no token has this symbol, so it is tested before use.
  const Json* token = FindBy(call.world.Content("tokens"), "symbol", call.Text("symbol"));
  if (!token) throw Refusal{"error", "지원하지 않는 토큰입니다."};
  return {{"commission_symbol", token->at("symbol")}, {"commission", token->at("commission")}};
}

}  // namespace

void AddWalletServiceCommands(Routes& routes) {
  routes.ForMembers(5, WalletWithDrawService);
  routes.ForMembers(605, GetWithDrawCommission);
}

}  // namespace sandbox
