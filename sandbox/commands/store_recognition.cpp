// The store event's product hunt: its result pays whole tokens for a product that the server itself recognises in the
// picture sent with the find, once per session, and ends the session either way. A find whose picture shows nothing
// of the hunted product is refused and leaves the session open.

#include "commands/store_recognition.h"

#include "commands/product_matching.h"
#include "world/ledger.h"

namespace sandbox {
namespace {

// The phone's word that it saw the product proves nothing: the game's own product must be in the picture. A game
// started without naming one of the store's products takes any of them.
void CheckThePicture(Call& call, const Json& game) {
  const Field* picture = call.request.Find("picture");
  const Sighting sighting = LookForProducts(call.world, picture ? picture->value : "");
  if (!sighting.matchable) throw Refusal{"bad_picture", "상품을 찍은 사진을 확인할 수 없습니다."};
  const std::optional<ProductInPicture>& found = sighting.product;
  const int64_t hunted = game.value("st_prd_idx", int64_t{0});
  if (!found || found->metadata.at("st_no") != game.at("st_no") ||
      (hunted != 0 && found->metadata.at("st_prd_idx") != hunted)) {
    throw Refusal{"not_recognized", "사진에서 이 매장의 상품을 찾지 못했습니다."};
  }
}

}  // namespace

Json StoreRecognitionResult(Call& call, const Json& result) {
  const Json& pass = result.at("image_pass_result");
  if (!pass.is_number_integer() || (pass != 0 && pass != 1)) throw Refusal{"bad_request", "잘못된 결과입니다."};
  Json& member = call.Member();
  if (!member.contains("token_game") || !member["token_game"].contains("st_no") ||
      result.value("mining_session_id", Json()) != member["token_game"].at("id")) {
    throw Refusal{"invalid_session", "이미 끝난 게임입니다."};
  }
  const Json game = member["token_game"];
  if (pass == 1) CheckThePicture(call, game);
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
