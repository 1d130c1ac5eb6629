#pragma once

#include "net/command/api_container.h"
#include "records/coupon_book.h"

// The coupon book: pieces won at basketball that add up to a coupon.
namespace Trovi::API {

struct GetIllustratedBookStatus : Command<GetIllustratedBookStatusRequest, GetIllustratedBookStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookStatus, .busy = true};
};

struct GetIllustratedBookList : Command<RequestBase, GetIllustratedBookListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookList, .busy = true};
};

struct GetIllustratedBookPiece : Command<GetIllustratedBookPieceRequest, GetIllustratedBookPieceResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookPiece, .busy = true};
};

struct GetIllustratedBookCoupon : Command<GetIllustratedBookCouponRequest, GetIllustratedBookCouponResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookCoupon, .busy = true};
  static constexpr std::string_view SOLD_OUT_ERROR = "sold_out";  // reaches CompleteMsg

 protected:
  bool IsError(const std::string& result) const override { return result != OK_ERROR && result != SOLD_OUT_ERROR; }
};

}  // namespace Trovi::API
