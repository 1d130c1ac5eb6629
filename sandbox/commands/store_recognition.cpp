// The store event's product hunt: its result pays whole tokens for a recognised product, once per session, and ends
// the session either way.

#include "commands/store_recognition.h"

#include "world/ledger.h"

namespace sandbox {

Json StoreRecognitionResult(Call& call, const Json& result) {
  const Json& pass = result.at("image_pass_result");
  if (!pass.is_number_integer() || (pass != 0 && pass != 1)) throw Refusal{"bad_request", "잘못된 결과입니다."};
  Json& member = call.Member();
  if (!member.contains("token_game") || !member["token_game"].contains("st_no") ||
      result.value("mining_session_id", Json()) != member["token_game"].at("id")) {
    throw Refusal{"invalid_session", "이미 끝난 게임입니다."};
  }
  const Json game = member["token_game"];
  member.erase("token_game");
  const std::string symbol = game.at("symbol");
  std::string image;
  for (const Json& token : call.world.Content("tokens")) {
    if (token.at("symbol") == symbol) image = token.value("image", "");
  }
  Json reply = {{"symbol", symbol},  {"token_image_url", image},
                {"token_count", ""}, {"is_coupon", 0},
                {"is_token", 0},     {"coupon_info", {{"cp_image", ""}, {"cp_title", ""}, {"cp_contents", ""}}}};
  if (pass == 1) {
    const int64_t count = call.world.Roll(game.at("min").get<int64_t>(), game.at("max").get<int64_t>());
    BookTokens(call.world, member, symbol, *Amount::Parse(std::to_string(count)), "mining",
               {{"session", game.at("id")}});
    reply["token_count"] = std::to_string(count);
    reply["is_token"] = 1;
  }
  reply["mb_token_count"] = TokenBalance(member, symbol);
  return reply;
}

}  // namespace sandbox
