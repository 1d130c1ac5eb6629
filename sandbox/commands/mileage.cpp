// Mileage bought with points, one charge at a time: the day's n-th charge costs row n of DailyMonsterLPDataTable.

#include <algorithm>

#include "commands/families.h"
#include "world/hunts.h"
#include "world/points.h"
#include "world/tables.h"

namespace sandbox {
namespace {

constexpr int64_t kMileagePerCharge = 10;

// Checks come first, then the price, and the count and mileage change only after SpendPoints has
// returned, so a refusal thrown anywhere before that leaves both as they were.
Json MileageByCharge(Call& call) {
  Json& member = call.Member();
  Json& charges_left = member.at("daily").at("mileage_charges_left");
  const int64_t mileage = member.at("mileage");
  if (charges_left.get<int64_t>() <= 0) throw Refusal{"charge_limit", "충전 횟수를 모두 소모하였습니다."};
  if (mileage >= kMaxMileage) throw Refusal{"mileage_max", "마일리지가 가득 찼습니다."};
  const int64_t charges = std::ssize(TableRows(call.world, "DailyMonsterLPDataTable"));
  // Counts the day's charges from those left: with 5 rows and 5 left this asks for row 1, with 2
  // left for row 4. More left than rows gives 0 or less.
  const Json* price = TableRow(call.world, "DailyMonsterLPDataTable", charges + 1 - charges_left.get<int64_t>());
  if (!price) throw Refusal{"error", "충전할 수 없습니다."};
  SpendPoints(call.world, member, price->at("need_lp").get<int64_t>(), "마일리지 충전");
  charges_left = charges_left.get<int64_t>() - 1;
  // The last charge is cut at the cap: from 3 below kMaxMileage it adds 3, at the full price.
  member["mileage"] = std::min(kMaxMileage, mileage + kMileagePerCharge);
  return {{"mb_mileage", member.at("mileage")}, {"mb_mileage_charge_count", charges_left}};
}

}  // namespace

void AddMileageCommands(Routes& routes) { routes.ForMembers(761, MileageByCharge); }

}  // namespace sandbox
