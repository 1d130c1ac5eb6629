#include "world/guesses.h"

namespace sandbox {
Json& GuessTally(World& world, const std::string& key) {
  Json& tally = world.State()["guesses"][key];
  if (!tally.is_object()) tally = {{"wrong", Json::array()}, {"until", 0}};
  return tally;
}

bool IsLocked(World& world, const Json& tally) {
  return tally.is_object() && tally.value("until", int64_t{0}) > world.Now();
}

bool CountAttempt(World& world, Json& tally, const GuessLimit& limit) {
  if (!tally.is_object()) tally = {{"wrong", Json::array()}, {"until", 0}};
  const int64_t now = world.Now();
  Json recent = Json::array();
  for (const Json& moment : tally.value("wrong", Json::array())) {
    if (moment.get<int64_t>() > now - limit.seconds) recent.push_back(moment);
  }
  recent.push_back(now);
  if (std::ssize(recent) < limit.allowed) {
    tally = {{"wrong", std::move(recent)}, {"until", 0}};
    return false;
  }
  tally = {{"wrong", Json::array()}, {"until", now + limit.seconds}};
  return true;
}

void JudgeGuess(World& world, Json& tally, const GuessLimit& limit, bool right, const Refusal& wrong,
                const Refusal& locked) {
  if (IsLocked(world, tally)) throw locked;
  if (right) return;
  Refusal counted = CountAttempt(world, tally, limit) ? locked : wrong;
  counted.stands = true;
  throw counted;
}

}  // namespace sandbox
