#pragma once

#include <optional>

#include "world/world.h"

namespace sandbox {

// The leaflet mall sells the coupons of LeafletMallDataTable for points. A coupon listed in data/leaflet_mall.json
// has a monthly stock and can be bought; every coupon can be entered in its raffle, which is drawn as it is entered.
// Stock and each member's purchases of the month start again on the first of a month, in Seoul.

// The table's row of that coupon, from whichever category lists it first.
const Json* MallCoupon(World& world, int64_t couponId);
// What is left of that coupon this month; nothing for a coupon that is not sold.
std::optional<int64_t> MonthlyStock(World& world, int64_t couponId);
void TakeFromStock(World& world, int64_t couponId);
// Every coupon that is sold, with what is left of it: {"id", "monthly_remaining_quantity"}.
Json StockList(World& world);

// Purchases this month, and the purchases granted by the member's grade and approved staking.
int64_t CouponsBoughtThisMonth(World& world, const Json& member);
int64_t MonthlyCouponRights(World& world, const Json& member);
void CountCouponBought(World& world, Json& member);

// Whether a raffle entry wins; rolls the world's dice.
bool DrawRaffle(World& world);

}  // namespace sandbox
