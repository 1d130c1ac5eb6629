#pragma once

#include "net/command/api_container.h"
#include "records/coupon_book.h"

// The coupon book: pieces won at basketball that add up to a coupon.
namespace Trovi::API {

struct GetIllustratedBookStatus : Command<GetIllustratedBookStatusRequest, GetIllustratedBookStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookStatus, .progressBar = true};
};

struct GetIllustratedBookList : Command<RequestBase, GetIllustratedBookListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookList, .progressBar = true};
};

struct GetIllustratedBookPiece : Command<GetIllustratedBookPieceRequest, GetIllustratedBookPieceResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetIllustratedBookPiece, .progressBar = true};
};

struct GetIllustratedBookCoupon : Command<GetIllustratedBookCouponRequest, GetIllustratedBookCouponResponse> {
  // A claim spends the pieces and a basketball chance.
  static constexpr char CLAIM_UNSURE[] =
      "응답이 늦어 쿠폰 교환 여부를 확인하지 못했습니다.\n쿠폰함과 남은 획득 기회를 확인한 뒤\n필요하면 다시 시도해 "
      "주세요.";
  static constexpr Info kInfo{
      .type = API_TYPE::GetIllustratedBookCoupon, .progressBar = true, .order = true, .unsureNotice = CLAIM_UNSURE};
  static constexpr std::string_view SOLD_OUT_ERROR = "sold_out";  // reaches CompleteMsg

 protected:
  bool IsError(const std::string& result) const override { return result != OK_ERROR && result != SOLD_OUT_ERROR; }
};

}  // namespace Trovi::API
