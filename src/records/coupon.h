#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

// A coupon the member holds.
struct CouponData {
  uint64_t id = 0;
  uint64_t storeId = 0;
  std::string couponCode;
  std::string storeName;
  std::string couponType;
  std::string title;
  std::string used;
  std::string img;
  std::string saleMsg;
  std::string buyDate;
  std::string untilDate;
  uint32_t monthlyRemainingQuantity = 0;
};
BOOST_DESCRIBE_STRUCT(CouponData, (),
                      (id, storeId, couponCode, storeName, couponType, title, used, img, saleMsg, buyDate, untilDate,
                       monthlyRemainingQuantity))

// A coupon won in a game, in short.
struct CouponInfoData {
  std::string cp_image;
  std::string cp_title;
  std::string cp_contents;
};
BOOST_DESCRIBE_STRUCT(CouponInfoData, (), (cp_image, cp_title, cp_contents))

struct MallCouponRequest : RequestBase {
  uint64_t coupon_id = 0;
};
BOOST_DESCRIBE_STRUCT(MallCouponRequest, (RequestBase), (coupon_id))

struct HeldCouponRequest : RequestBase {
  std::string coupon_code;
};
BOOST_DESCRIBE_STRUCT(HeldCouponRequest, (RequestBase), (coupon_code))

// One record for the mall's commands and one for those on a held coupon, since their forms are the same, so that they
// cannot drift apart; the commands' own names are aliases of them.
using BuyCouponRequest = MallCouponRequest;
using EntryCouponRequest = MallCouponRequest;
using UseCouponRequest = HeldCouponRequest;
using DeleteCouponRequest = HeldCouponRequest;
using UseCouponResponse = ResponseBase;

struct GetMyCouponListResponse : ResponseBase {
  struct MyPageData {
    std::vector<CouponData> myCoupon;
  };

  MyPageData myPage;
};
BOOST_DESCRIBE_STRUCT(GetMyCouponListResponse::MyPageData, (), (myCoupon))
BOOST_DESCRIBE_STRUCT(GetMyCouponListResponse, (ResponseBase), (myPage))

struct GetLeafletMallCouponListResponse : ResponseBase {
  struct CouponData {
    uint64_t id = 0;
    std::string title;
    uint64_t buyLeafletPoint = 0;
    uint64_t entryLeafletPoint = 0;
    std::string img;
    std::string saleMsg;
    std::string untilDate;
  };
  struct SubCategoryData {
    std::string category;
    std::string img;
    std::vector<CouponData> couponList;
  };
  struct LeafletMallData {
    uint64_t ctype = 0;
    std::vector<SubCategoryData> subCategory;
  };

  std::vector<LeafletMallData> leafletMall;
  uint64_t data_version = 0;
};
BOOST_DESCRIBE_STRUCT(GetLeafletMallCouponListResponse::CouponData, (),
                      (id, title, buyLeafletPoint, entryLeafletPoint, img, saleMsg, untilDate))
BOOST_DESCRIBE_STRUCT(GetLeafletMallCouponListResponse::SubCategoryData, (), (category, img, couponList))
BOOST_DESCRIBE_STRUCT(GetLeafletMallCouponListResponse::LeafletMallData, (), (ctype, subCategory))
BOOST_DESCRIBE_STRUCT(GetLeafletMallCouponListResponse, (ResponseBase), (leafletMall, data_version))

struct GetPurchaseCouponListResponse : ResponseBase {
  struct CouponList {
    std::string monthly_remaining_quantity;
    int32_t id = 0;
  };

  std::vector<CouponList> coupon_list;
};
BOOST_DESCRIBE_STRUCT(GetPurchaseCouponListResponse::CouponList, (), (monthly_remaining_quantity, id))
BOOST_DESCRIBE_STRUCT(GetPurchaseCouponListResponse, (ResponseBase), (coupon_list))

struct BuyCouponResponse : ResponseBase {
  std::string buy_result;
  std::string coupon_code;
  uint64_t my_leaflet_point = 0;
  CouponData coupon_data;
};
BOOST_DESCRIBE_STRUCT(BuyCouponResponse, (ResponseBase), (buy_result, coupon_code, my_leaflet_point, coupon_data))

struct EntryCouponResponse : ResponseBase {
  std::string entry_result;  // "success" for a win
  uint64_t my_leaflet_point = 0;
  CouponData coupon_data;
};
BOOST_DESCRIBE_STRUCT(EntryCouponResponse, (ResponseBase), (entry_result, my_leaflet_point, coupon_data))

}  // namespace Trovi::API
