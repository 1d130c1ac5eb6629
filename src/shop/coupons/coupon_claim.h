#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "records/coupon_book.h"

namespace Trovi {

// Turns a completed coupon of the coupon book into its mobile coupon, or into points once it is sold out: asks the
// server how things stand, puts the question, claims, and tells the player the outcome. The coupon book's halves and
// the collection's detail popup each hold one and show its effects on their own pictures.
class CouponClaim final : public Tracked {
 public:
  static constexpr char COUPON_USE[] = "CP";
  static constexpr char LP_USE[] = "LP";

  struct Hooks {
    // The coupons left and the text for them: after the status, and after a claim.
    Callback<void(uint16_t count, const std::string& message)> Counted;
    Action SoldOut;
    // A coupon or its points were given; the pieces are spent.
    Action Claimed;
    // The player confirmed the notice that the event is over.
    Action Ended;
    // A claim is about to be sent.
    Callback<void(uint64_t idx, const std::string& requestType)> Sending;
  };

  // `pointsUnit` is what the sold-out question calls the points offered.
  CouponClaim(Hooks hooks, std::string pointsUnit) : _hooks(std::move(hooks)), _pointsUnit(std::move(pointsUnit)) {}

  void RequestStatus(uint64_t idx);
  void RequestCoupon(const std::string& requestType);

 private:
  void CompleteStatus(const API::GetIllustratedBookStatusResponse& reply);
  void CompleteCoupon(const API::GetIllustratedBookCouponResponse& reply);

  Hooks _hooks;
  std::string _pointsUnit;
  uint64_t _idx = 0;
};

}  // namespace Trovi
