/*
 * Writes mobile coupons into the member's "coupons" and finds them there by code; both functions
 * hand out the stored entry itself, not a copy.
 */
#include "world/coupons.h"

#include "base/calendar.h"

namespace sandbox {

const Json& GiveMobileCoupon(World& world, Json& member, const MobileCoupon& coupon) {
  const int64_t now = world.Now();
  Json& coupons = member["coupons"];
  // The counter keeps the name that saved states know it by.
  coupons.push_back({{"id", 900000 + world.NextNumber("hunt_coupon")},
                     {"storeId", 0},
                     {"couponCode", std::to_string(world.Roll(100000000000, 999999999999))},
                     {"storeName", coupon.store_name},
                     {"couponType", coupon.kind},
                     {"title", coupon.title},
                     {"used", "N"},
                     {"img", coupon.image},
                     {"saleMsg", coupon.contents},
                     {"buyDate", FormatDate(now)},
                     {"untilDate", FormatDate(now + coupon.valid_days * kDay)},
                     {"monthlyRemainingQuantity", 0}});
  // The reference points into the array, so use it before another coupon is added or one is
  // removed.
  return coupons.back();
}

// The caller may change the coupon through the pointer, for example its "used". A member without
// coupons gives null.
Json* FindMobileCoupon(Json& member, const std::string& code) {
  for (Json& coupon : member["coupons"]) {
    if (coupon.value("couponCode", "") == code) return &coupon;
  }
  return nullptr;
}

}  // namespace sandbox
