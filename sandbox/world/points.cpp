/*
 * Keeps a member's point balance and its history in step: earning and spending both end in
 * BookPoints, which writes the two together.
 */
#include "world/points.h"

#include "base/refusal.h"
#include "base/text.h"

namespace sandbox {

int64_t EarnPoints(World& world, Json& member, int64_t amount, const std::string& reason) {
  return BookPoints(member, amount, reason, world.Now());
}

int64_t SpendPoints(World& world, Json& member, int64_t amount, const std::string& reason) {
  // Checked before anything is written; spending the whole balance is allowed.
  if (member.at("points") < amount) throw Refusal{"not_enough_point", "포인트가 부족합니다."};
  return BookPoints(member, -amount, reason, world.Now());
}

int64_t BookPoints(Json& member, int64_t change, const std::string& reason, int64_t moment) {
  // A change of zero leaves no history line.
  if (change != 0) member["point_history"].push_back({{"at", moment}, {"amount", change}, {"reason", reason}});
  return Increase(member["points"], change);
}

}  // namespace sandbox
