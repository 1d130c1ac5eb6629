/*
 * Registers the four coupon book commands, for status, list, piece and coupon, in one call.
 */
#include "api/coupon_book.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterCouponBookCommands() {
  RegisterCommands<GetIllustratedBookStatus, GetIllustratedBookList, GetIllustratedBookPiece,
                   GetIllustratedBookCoupon>();
}

}  // namespace Trovi::API
