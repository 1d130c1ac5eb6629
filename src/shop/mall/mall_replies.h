#pragma once

#include "records/coupon.h"

namespace Trovi {

// What both coupon popups do with the mall's replies.

// The coupon leads the member's coupon box.
void AddToCouponBox(const API::CouponData& coupon);
// Win or lose, the entry has cost its price; only a win reaches the coupon box. Then the draw plays.
void PlayEntryReply(const API::EntryCouponResponse& response);
// The missions count purchases and entries, so the main scene asks for them again.
void RequestMissionStatus();

}  // namespace Trovi
