// The leaflet mall: coupons bought for points within the month's stock and rights, and raffle entries.

#include "world/leaflet_mall.h"

#include "base/calendar.h"
#include "commands/families.h"
#include "world/points.h"

namespace sandbox {
namespace {

// The coupon as the member's coupon box holds it.
Json IssueCoupon(World& world, const Json& coupon, int64_t remaining) {
  const int64_t now = world.Now();
  return {{"id", coupon.at("id")},
          {"storeId", 0},
          {"couponCode", std::to_string(world.Roll(100000000000, 999999999999))},
          {"storeName", ""},
          {"couponType", "mall"},
          {"title", coupon.at("title")},
          {"used", "N"},
          {"img", coupon.at("img")},
          {"saleMsg", coupon.at("saleMsg")},
          {"buyDate", FormatDate(now)},
          {"untilDate", FormatDate(now + 30 * kDay)},
          {"monthlyRemainingQuantity", remaining}};
}

const Json& AskedCoupon(Call& call) {
  const Json* coupon = MallCoupon(call.world, call.Integer("coupon_id"));
  if (!coupon) throw Refusal{"error", "판매하지 않는 쿠폰입니다."};
  return *coupon;
}

Json GetPurchaseCouponList(Call& call) { return {{"coupon_list", StockList(call.world)}}; }

// A sold-out coupon is answered "soldout", which the app takes as a reply to show; the month's rights and the points
// are refused.
Json BuyCoupon(Call& call) {
  Json& member = call.Member();
  const Json& coupon = AskedCoupon(call);
  const int64_t id = coupon.at("id");
  const std::optional<int64_t> stock = MonthlyStock(call.world, id);
  if (!stock || *stock <= 0) return {{"result", "soldout"}, {"result_text", "판매가 모두 완료된 상품입니다."}};
  if (CouponsBoughtThisMonth(call.world, member) >= MonthlyCouponRights(call.world, member)) {
    throw Refusal{"monthly_sold_out", "이번 달 구매권을 모두 사용했습니다."};
  }
  const int64_t balance =
      SpendPoints(call.world, member, coupon.at("buyLeafletPoint"), coupon.at("title").get<std::string>() + " 구매");
  TakeFromStock(call.world, id);
  CountCouponBought(call.world, member);
  Json issued = IssueCoupon(call.world, coupon, *stock - 1);
  member["coupons"].push_back(issued);
  return {{"buy_result", "success"},
          {"coupon_code", issued.at("couponCode")},
          {"my_leaflet_point", balance},
          {"coupon_data", issued}};
}

// A raffle needs no stock of its own for a loss; a win takes one coupon of the stock where the coupon is sold.
Json EntryCoupon(Call& call) {
  Json& member = call.Member();
  const Json& coupon = AskedCoupon(call);
  const int64_t id = coupon.at("id");
  const std::optional<int64_t> stock = MonthlyStock(call.world, id);
  if (stock && *stock <= 0) return {{"result", "sold_out"}, {"result_text", "판매가 모두 완료된 상품입니다."}};
  const int64_t balance =
      SpendPoints(call.world, member, coupon.at("entryLeafletPoint"), coupon.at("title").get<std::string>() + " 응모");
  if (!DrawRaffle(call.world)) {
    return {{"entry_result", "fail"}, {"my_leaflet_point", balance}, {"coupon_data", Json::object()}};
  }
  if (stock) TakeFromStock(call.world, id);
  Json issued = IssueCoupon(call.world, coupon, stock ? *stock - 1 : 0);
  member["coupons"].push_back(issued);
  return {{"entry_result", "success"}, {"my_leaflet_point", balance}, {"coupon_data", issued}};
}

}  // namespace

void AddLeafletMallCommands(Routes& routes) {
  routes.ForMembers(217, GetPurchaseCouponList);
  routes.ForMembers(304, BuyCoupon);
  routes.ForMembers(309, EntryCoupon);
}

}  // namespace sandbox
