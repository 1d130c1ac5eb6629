/*
 * Registers the coupon commands, from listing and buying to using and deleting, in one call.
 */
#include "api/coupon.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterCouponCommands() {
  RegisterCommands<GetMyCouponList, GetLeafletMallCouponList, GetPurchaseCouponList, BuyCoupon, EntryCoupon, UseCoupon,
                   DeleteCoupon>();
}

}  // namespace Trovi::API
