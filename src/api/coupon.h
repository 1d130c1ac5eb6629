#pragma once

#include "net/command/api_container.h"
#include "records/coupon.h"

// The member's coupon box and the mall where points buy coupons or raffle entries.
namespace Trovi::API {

struct GetMyCouponList : Command<RequestBase, GetMyCouponListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMyCouponList};
};

struct GetLeafletMallCouponList : Command<RequestBase, GetLeafletMallCouponListResponse> {
  static constexpr int LEAFLET_MALL_LIST_TIME_OUT = 30;
  static constexpr Info kInfo{
      .type = API_TYPE::GetLeafletMallCouponList, .progressBar = true, .timeOut = LEAFLET_MALL_LIST_TIME_OUT};
};

struct GetPurchaseCouponList : Command<RequestBase, GetPurchaseCouponListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetPurchaseCouponList};
};

struct BuyCoupon : CommandWithError<BuyCouponRequest, BuyCouponResponse> {
  static constexpr Info kInfo{.type = API_TYPE::BuyCoupon, .progressBar = true, .spends = true};
  static constexpr std::string_view SOLD_OUT_ERROR = "soldout";             // reaches CompleteMsg
  static constexpr std::string_view MONTHLY_SOLD_OUT = "monthly_sold_out";  // reaches ErrorMsg

 protected:
  bool IsError(const std::string& result) const override { return result != OK_ERROR && result != SOLD_OUT_ERROR; }
};

struct EntryCoupon : Command<EntryCouponRequest, EntryCouponResponse> {
  static constexpr Info kInfo{.type = API_TYPE::EntryCoupon, .progressBar = true, .spends = true};
  static constexpr std::string_view SOLD_OUT_ERROR = "sold_out";  // reaches CompleteMsg

 protected:
  bool IsError(const std::string& result) const override { return result != OK_ERROR && result != SOLD_OUT_ERROR; }
};

// A coupon used at the till is used up, and a second request would be told so.
struct UseCoupon : Command<UseCouponRequest, UseCouponResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UseCoupon, .progressBar = true, .spends = true};
};

struct DeleteCoupon : ApiContainer<DeleteCouponRequest> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteCoupon, .progressBar = true};
};

}  // namespace Trovi::API
