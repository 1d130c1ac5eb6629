// The token-finding game: its start at an airdrop or at a store's token spot, its O/X quizzes, and its result, which
// pays only a right answer to a quiz of an open session.

#include <cmath>

#include "base/text.h"
#include "commands/families.h"
#include "world/batteries.h"
#include "world/ledger.h"
#include "world/progress.h"
#include "world/spots.h"

namespace sandbox {
namespace {

constexpr int64_t kGameBatteries = 3;

const Json& TokenNamed(World& world, const std::string& symbol) {
  for (const Json& token : world.Content("tokens")) {
    if (token.at("symbol") == symbol) return token;
  }
  throw Refusal{"error", "없는 토큰입니다."};
}

std::string OpenGameId(Call& call) {
  const Json& game = call.Member().value("token_game", Json());
  return game.is_object() ? game.value("id", "") : "";
}

// One game at a time: a new start forgets the one before.
Json OpenGame(Call& call, Json game) {
  const std::string id = "TF" + std::to_string(call.world.NextNumber("token_game")) + RandomHex(4);
  game["id"] = id;
  call.Member()["token_game"] = std::move(game);
  CountActivity(call.world, call.Member(), "coin_mining");
  const std::string session = Json{{"mining_session_id", id}}.dump();
  return {{"data", call.world.RequestCipher().Encrypt(session)}, {"vip_info", call.Member().at("vip_info")}};
}

Json RandomTokenMiningStart(Call& call) {
  if (auto again = call.RepeatedStart(OpenGameId(call))) return *again;
  const std::string& symbol = call.Text("symbol");
  const Json& token = TokenNamed(call.world, symbol);
  if (token.at("airdrop").at("status") != 1) throw Refusal{"error", "지금은 찾을 수 없는 토큰입니다."};
  // The first game is the tutorial's, and free.
  if (!call.TutorialStart("ar_token")) SpendBatteries(call.world, call.Member(), kGameBatteries);
  const Json& airdrop = token.at("airdrop");
  Json reply = OpenGame(call, {{"symbol", symbol}, {"min", airdrop.at("min")}, {"max", airdrop.at("max")}});
  return call.KeepStart(OpenGameId(call), std::move(reply));
}

// The store product that a product hunt looks for, 0 when the start names none (a spot's plain token game).
int64_t HuntedProduct(const Call& call) {
  const Field* product = call.request.Find("st_prd_idx");
  return product ? ParseInteger(product->value).value_or(0) : 0;
}

Json FixedTokenMiningStart(Call& call) {
  if (auto again = call.RepeatedStart(OpenGameId(call))) return *again;
  const Json* event = FindStoreEvent(call.world, "st_no", call.Integer("st_no"));
  if (!event || !event->contains("tokens")) throw Refusal{"no_store", "종료된 이벤트입니다."};
  SpendBatteries(call.world, call.Member(), kGameBatteries);
  Json game = {{"symbol", event->at("tokens").at("symbol")},
               {"min", 1},
               {"max", 5},
               {"st_no", event->at("st_no")},
               {"spot_idx", call.Integer("spot_idx")},
               {"st_prd_idx", HuntedProduct(call)}};
  Json reply = OpenGame(call, std::move(game));
  reply["is_coupon"] = 0;
  return call.KeepStart(OpenGameId(call), std::move(reply));
}

// The answers stay here.
Json QuizRow(const Json& quiz) {
  return {{"quiz_id", quiz.at("quiz_id")},
          {"quiz_type", quiz.at("quiz_type")},
          {"question", quiz.at("question")},
          {"choice", Json::array({{{"number", 1}, {"answer", "O"}}, {{"number", 2}, {"answer", "X"}}})}};
}

// The phone asks its one quiz of a game from whatever list it is given; an open game is given one, drawn the first
// time it asks, so that the quiz it answers is the server's choice and never one whose answer a lost game told.
Json GetQuizList(Call& call) {
  const Json& quizzes = call.world.Content("quizzes");
  Json& member = call.Member();
  const bool open = member.contains("token_game") && member["token_game"].is_object();
  if (open && !member["token_game"].contains("quiz") && !quizzes.empty()) {
    const auto drawn = static_cast<size_t>(call.world.Roll(0, std::ssize(quizzes) - 1));
    member["token_game"]["quiz"] = quizzes.at(drawn).at("quiz_id");
  }
  Json rows = Json::array();
  for (const Json& quiz : quizzes) {
    if (!open || quiz.at("quiz_id") == member["token_game"].at("quiz")) rows.push_back(QuizRow(quiz));
  }
  return {{"data", rows}};
}

// The app sends the low 32 bits of a quiz's number, read as signed.
std::string SentQuizId(const Json& quiz) {
  return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(quiz.at("quiz_id").get<uint64_t>())));
}

// Judged by the server's own key alone, for the quiz that it gave the game: the phone's "random_box_result" says what
// it showed, and proves nothing.
bool AnsweredRight(World& world, const Json& game, const Json& result) {
  for (const Json& quiz : world.Content("quizzes")) {
    if (quiz.at("quiz_id") != game.value("quiz", Json()) || SentQuizId(quiz) != result.value("quiz_id", "")) continue;
    return std::to_string(quiz.at("answer").get<int64_t>()) == result.value("quiz_answer", "");
  }
  return false;
}

// In hundredths, between the game's bounds.
Amount Prize(World& world, const Json& game) {
  const auto low = static_cast<int64_t>(std::llround(game.at("min").get<double>() * 100));
  const auto high = static_cast<int64_t>(std::llround(game.at("max").get<double>() * 100));
  const int64_t cents = world.Roll(low, std::max(low, high));
  return *Amount::Parse(std::to_string(cents / 100) + "." + std::to_string(100 + cents % 100).substr(1));
}

Json RandomTokenMiningResult(Call& call) {
  const Json result = call.Secret("data");
  Json& member = call.Member();
  for (const char* key : {"mining_session_id", "random_box_result", "quiz_id", "quiz_answer"}) {
    if (!result.contains(key) || !result.at(key).is_string()) throw Refusal{"bad_request", "잘못된 결과입니다."};
  }
  if (!member.contains("token_game") || member["token_game"].value("id", "") != result.at("mining_session_id")) {
    throw Refusal{"invalid_session", "이미 끝난 게임입니다."};
  }
  const Json game = member["token_game"];
  member.erase("token_game");
  const std::string symbol = game.at("symbol");
  Json reply = {
      {"symbol", symbol}, {"token_image_url", TokenNamed(call.world, symbol).at("image")}, {"token_count", ""}};
  if (AnsweredRight(call.world, game, result)) {
    const Amount prize = Prize(call.world, game);
    BookTokens(call.world, member, symbol, prize, "mining", {{"session", game.at("id")}});
    reply["token_count"] = prize.Text();
  }
  reply["mb_token_count"] = TokenBalance(member, symbol);
  return reply;
}

}  // namespace

void AddTokenFindingCommands(Routes& routes) {
  routes.ForMembers(310, GetQuizList);
  routes.ForMembers(319, RandomTokenMiningStart);
  routes.ForMembers(320, FixedTokenMiningStart);
  routes.ForMembers(321, RandomTokenMiningResult);
}

}  // namespace sandbox
