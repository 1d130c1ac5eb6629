// The daily monsters, the ends of hunts, and what they pay.

#include "world/hunts.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "world/coupons.h"
#include "world/places.h"
#include "world/points.h"
#include "world/tables.h"

namespace sandbox {
namespace {

int64_t PayBounty(Call& call, const FinishedHunt& finished) {
  if (!finished.won) return 0;
  EarnPoints(call.world, call.Member(), finished.quarry.points, finished.quarry.name + " 사냥");
  return finished.quarry.points;
}

void GiveHuntCoupon(Call& call, const Json& coupon) {
  GiveMobileCoupon(call.world, call.Member(),
                   {.title = coupon.at("cp_title"),
                    .store_name = coupon.value("store_name", ""),
                    .image = coupon.at("cp_image"),
                    .contents = coupon.at("cp_contents"),
                    .kind = "event"});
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

// A daily monster: the ladder's level at that mileage, once a day each. It stands at the member's feet, where the
// map last saw the member.
Json StartDailyMonster(Call& call) {
  Json& member = call.Member();
  const int64_t threshold = ParseInteger(call.Text("mileage_point")).value_or(-1);
  const Json& levels = TableRows(call.world, "DailyMonsterDataTable");
  const auto level =
      std::ranges::find(levels, Json(threshold), [](const Json& each) { return each.at("mileage_point"); });
  if (level == levels.end()) throw Refusal{"error", "도전할 수 없는 몬스터입니다."};
  if (member.at("mileage").get<int64_t>() < threshold) throw Refusal{"mileage_lack", "마일리지가 부족합니다."};
  Json& challenged = member.at("daily").at("monsters_challenged").at(static_cast<size_t>(level - levels.begin()));
  if (challenged != 0) throw Refusal{"already_play", "오늘은 이미 도전했습니다."};
  challenged = 1;
  const Json place = member.value("last_place", Json{{"lat", "37.5666"}, {"lng", "126.9784"}});
  return OpenHunt(call.world, member,
                  {{"kind", "daily"},
                   {"serialno", level->at("monster_id").at(0)},
                   {"lat", place.at("lat")},
                   {"lng", place.at("lng")}});
}

}  // namespace

void AddHuntCommands(Routes& routes) {
  routes.ForMembers(798, StartDailyMonster);
  routes.ForMembers(799, FinishedDailyMonster);
  routes.ForMembers(821, FinishMonsterHunt);
}

}  // namespace sandbox
