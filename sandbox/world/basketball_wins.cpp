/*
 * Keeps won sessions as a list inside the member's Json, to be added, looked up and struck out.
 */
#include "world/basketball_wins.h"

#include <algorithm>

namespace sandbox {
namespace {

// Creates or replaces the list when it is no array, so only the two writers use it; WonBasketball
// changes nothing.
Json& Wins(Json& member) {
  Json& wins = member["basketball_wins"];
  if (!wins.is_array()) wins = Json::array();
  return wins;
}

}  // namespace

void KeepBasketballWin(Json& member, const std::string& session) { Wins(member).push_back(session); }

bool WonBasketball(const Json& member, const std::string& session) {
  const auto wins = member.find("basketball_wins");
  return wins != member.end() && wins->is_array() && std::ranges::find(*wins, Json(session)) != wins->end();
}

void ForgetBasketballWin(Json& member, const std::string& session) {
  Json& wins = Wins(member);
  // Strikes out duplicates too.
  wins.erase(std::remove(wins.begin(), wins.end(), Json(session)), wins.end());
}

}  // namespace sandbox
