#pragma once

namespace Trovi {

// The coupon page with its two tabs, the collection's detail and the coupon use popup.
void RegisterCoupons();

}  // namespace Trovi
