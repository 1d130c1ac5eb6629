// The ends of hunts, and what they pay.

#include "world/hunts.h"

#include "base/calendar.h"
#include "commands/families.h"
#include "world/points.h"

namespace sandbox {
namespace {

int64_t PayBounty(Call& call, const FinishedHunt& finished) {
  if (!finished.won) return 0;
  EarnPoints(call.world, call.Member(), finished.quarry.points, finished.quarry.name + " 사냥");
  return finished.quarry.points;
}

void GiveHuntCoupon(Call& call, const Json& coupon) {
  const int64_t now = call.world.Now();
  call.Member()["coupons"].push_back({{"id", 900000 + call.world.NextNumber("hunt_coupon")},
                                      {"storeId", 0},
                                      {"couponCode", std::to_string(call.world.Roll(100000000000, 999999999999))},
                                      {"storeName", coupon.value("store_name", "")},
                                      {"couponType", "event"},
                                      {"title", coupon.at("cp_title")},
                                      {"used", "N"},
                                      {"img", coupon.at("cp_image")},
                                      {"saleMsg", coupon.at("cp_contents")},
                                      {"buyDate", FormatDate(now)},
                                      {"untilDate", FormatDate(now + 30 * kDay)},
                                      {"monthlyRemainingQuantity", 0}});
}

// A hunt of the kind "map" pays its "coupon", if it was opened with one, and else the monster's bounty.
Json FinishMonsterHunt(Call& call) {
  const FinishedHunt finished = CloseHunt(call.world, call.Member(), "map", call.Secret("result"));
  if (!finished.won || !finished.hunt.contains("coupon")) {
    return {{"is_coupon", 0}, {"increase_leaflet_point", PayBounty(call, finished)}};
  }
  GiveHuntCoupon(call, finished.hunt["coupon"]);
  return {{"is_coupon", 1}, {"coupon_info", finished.hunt["coupon"]}, {"increase_leaflet_point", 0}};
}

Json FinishedDailyMonster(Call& call) {
  PayBounty(call, CloseHunt(call.world, call.Member(), "daily", call.Secret("result")));
  return {{"mb_leaflet_point", call.Member().at("points")}};
}

}  // namespace

void AddHuntCommands(Routes& routes) {
  routes.ForMembers(799, FinishedDailyMonster);
  routes.ForMembers(821, FinishMonsterHunt);
}

}  // namespace sandbox
