/*
 * Keeps two monthly counters in JSON: the mall's stock in the world's state, and the coupons
 * bought in the member's own object. Each is stored beside the month it belongs to, and access
 * through Stock or MonthOf starts it over when that month has passed, so nothing has to run at the
 * turn of a month. What a member may buy is worked out from the staking and VIP tables on each
 * call.
 */
#include "world/leaflet_mall.h"

#include "base/calendar.h"
#include "base/json.h"
#include "world/staking.h"
#include "world/tables.h"

namespace sandbox {
namespace {

std::string ThisMonth(World& world) { return FormatTime(world.Now(), "%Y-%m"); }

const Json& Rules(World& world) { return world.Content("leaflet_mall"); }

// The month's stock, filled again from the rules when a month begins.
Json& Stock(World& world) {
  Json& mall = world.State()["leaflet_mall"];
  // The type test comes first: on first use operator[] has just made a null, and value() throws on
  // anything but an object.
  if (!mall.is_object() || mall.value("month", "") != ThisMonth(world)) {
    mall = {{"month", ThisMonth(world)}, {"stock", Rules(world).at("monthly_stock")}};
  }
  return mall["stock"];
}

Json& MonthOf(World& world, Json& member) {
  Json& month = member["coupon_month"];
  if (!month.is_object() || month.value("month", "") != ThisMonth(world)) {
    month = {{"month", ThisMonth(world)}, {"bought", 0}};
  }
  return month;
}

// A missing row or field counts as 0, so it grants nothing instead of failing.
int64_t RowValue(World& world, const std::string& table, int64_t serialno, const std::string& field) {
  const Json* row = TableRow(world, table, serialno);
  return row ? row->value(field, int64_t{0}) : 0;
}

}  // namespace

const Json* MallCoupon(World& world, int64_t couponId) {
  for (const Json& category : TableRows(world, "LeafletMallDataTable")) {
    for (const Json& sub : category.at("subCategory")) {
      if (const Json* coupon = FindBy(sub.at("couponList"), "id", couponId)) return coupon;
    }
  }
  return nullptr;
}

std::optional<int64_t> MonthlyStock(World& world, int64_t couponId) {
  const Json& stock = Stock(world);
  const std::string key = std::to_string(couponId);
  // A coupon that has sold out keeps its key, so 0 left and not sold at all stay two different
  // answers.
  if (!stock.contains(key)) return std::nullopt;
  return stock.at(key).get<int64_t>();
}

// Lowers the count without a check, so MonthlyStock must have given more than zero for this coupon
// beforehand.
void TakeFromStock(World& world, int64_t couponId) { Increase(Stock(world)[std::to_string(couponId)], -1); }

Json StockList(World& world) {
  Json rows = Json::array();
  for (const auto& [id, left] : Stock(world).items()) {
    rows.push_back({{"id", std::stoll(id)}, {"monthly_remaining_quantity", std::to_string(left.get<int64_t>())}});
  }
  return rows;
}

int64_t CouponsBoughtThisMonth(World& world, const Json& member) {
  // The member is const here, so a record from an earlier month is read as 0 and left for MonthOf
  // to replace.
  const Json month = member.value("coupon_month", Json::object());
  return month.value("month", "") == ThisMonth(world) ? month.value("bought", int64_t{0}) : 0;
}

int64_t MonthlyCouponRights(World& world, const Json& member) {
  const Json staking = StakingFields(world, member);
  // Staking grants rights only when its remainder time is 0; before that, serial 0 is looked up in
  // its place.
  const int64_t serial = staking.at("active_staking_remainder_time").get<int64_t>() == 0
                             ? staking.at("active_staking_serialno").get<int64_t>()
                             : 0;
  // The two grants add up: 2 from staking and 3 from the grade allow 5 purchases.
  return RowValue(world, "StakingDataTable", serial, "leaflet_mall_month_buy_count") +
         RowValue(world, "VipDataTable", member.at("vip_info").value("vip_serialno", int64_t{0}), "coupon_buy_count");
}

void CountCouponBought(World& world, Json& member) { Increase(MonthOf(world, member)["bought"]); }

// A roll equal to the percentage still wins, so at 5 the rolls 1 to 5 win.
bool DrawRaffle(World& world) { return world.Roll(1, 100) <= Rules(world).at("raffle_win_percent").get<int64_t>(); }

}  // namespace sandbox
