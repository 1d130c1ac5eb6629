#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// What a mobile coupon says about itself; the rest is the server's.
struct MobileCoupon {
  std::string title;
  std::string store_name;
  std::string image;
  std::string contents;
  std::string kind;  // the app's "couponType"
  int64_t valid_days = 30;
};

// Puts a new, unused coupon with a fresh twelve-digit code at the end of the member's "coupons" and gives it.
const Json& GiveMobileCoupon(World& world, Json& member, const MobileCoupon& coupon);

// The member's coupon of this code, or null.
Json* FindMobileCoupon(Json& member, const std::string& code);

}  // namespace sandbox
