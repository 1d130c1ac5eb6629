// The result of a token game at a fixed spot. A give-up pays nothing and is always taken: it ends the member's open
// game when it names that game, and otherwise there is nothing to end.

#include "commands/families.h"
#include "world/ledger.h"

namespace sandbox {
namespace {

Json FixedTokenMiningResult(Call& call) {
  const Json result = call.Secret("data");
  if (!result.is_object() || result.value("random_box_result", Json()) != "fail") {
    throw Refusal{"bad_request", "잘못된 결과입니다."};
  }
  Json& member = call.Member();
  std::string symbol;
  if (member.contains("token_game") && result.value("mining_session_id", Json()) == member["token_game"].at("id")) {
    symbol = member["token_game"].at("symbol");
    member.erase("token_game");
  }
  return {{"token_count", ""},
          {"mb_token_count", symbol.empty() ? "" : TokenBalance(member, symbol)},
          {"symbol", symbol},
          {"token_image_url", ""},
          {"is_coupon", 0},
          {"is_token", 0},
          {"coupon_info", {{"cp_image", ""}, {"cp_title", ""}, {"cp_contents", ""}}}};
}

}  // namespace

void AddTokenResultCommands(Routes& routes) { routes.ForMembers(322, FixedTokenMiningResult); }

}  // namespace sandbox
