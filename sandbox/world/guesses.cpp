#include "world/guesses.h"

namespace sandbox {
namespace {

// The longest of the limits' windows (a phone number's codes an hour); a tally quiet for longer counts nothing.
constexpr int64_t kLongestWindow = 3600;
// A login or a phone number is far shorter; a longer one is no guess at anything.
constexpr size_t kLongestKey = 300;

bool Expired(const Json& tally, int64_t now) {
  if (!tally.is_object() || tally.value("until", int64_t{0}) > now) return !tally.is_object();
  const Json& wrong = tally.value("wrong", Json::array());
  return wrong.empty() || wrong.back().get<int64_t>() <= now - kLongestWindow;
}

}  // namespace

Json& GuessTally(World& world, const std::string& key) {
  if (key.size() > kLongestKey) throw Refusal{"bad_request", "요청 값이 올바르지 않습니다."};
  Json& tallies = world.State()["guesses"];
  const int64_t now = world.Now();
  for (auto each = tallies.begin(); each != tallies.end();) {
    each = Expired(*each, now) && each.key() != key ? tallies.erase(each) : std::next(each);
  }
  Json& tally = tallies[key];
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
