#pragma once

#include <string>

#include "base/refusal.h"
#include "world/world.h"

namespace sandbox {

// How many attempts at one thing (a login's password, a phone number's codes) may come within `seconds`: the one that
// reaches `allowed` locks the thing for `seconds` from then.
struct GuessLimit {
  int allowed;
  int64_t seconds;
};

// The tally of one thing, {"wrong": [moments], "until": moment}, kept in the state's "guesses" under `key` until it
// counts nothing any more. A key longer than any login or phone number is refused ("bad_request").
Json& GuessTally(World& world, const std::string& key);

bool IsLocked(World& world, const Json& tally);
// Counts an attempt now; whether it is the one that locks.
bool CountAttempt(World& world, Json& tally, const GuessLimit& limit);

// Throws `locked` while the lock lasts, right or wrong; else, for a wrong guess, counts it and throws `wrong`, or
// `locked` when it is the one that locks.
void JudgeGuess(World& world, Json& tally, const GuessLimit& limit, bool right, const Refusal& wrong,
                const Refusal& locked);

}  // namespace sandbox
