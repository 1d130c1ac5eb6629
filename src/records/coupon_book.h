/*
 * Declares the requests and replies for an illustrated book whose entries gather pieces towards a
 * coupon. The status and coupon commands start from an entry's number, while the piece command
 * starts from a game session and answers with a piece and an entry. The list and piece replies
 * share their piece and entry records, the list's entry adding one field by inheritance. A
 * Boost.Describe line after each record names its bases and fields for code that walks records by
 * reflection.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct BookPieceData {
  // On the usual platforms uint8_t is a character type, so a stream prints 65 as the letter A;
  // promote the value with + to get its digits.
  uint8_t id = 0;
  uint8_t aquired = 0;  // so spelled on the wire; not 0 once collected
  std::string thumbnail;
};
// A field missing from this list still compiles but stays unseen by reflection, so a new field has
// to be added in both places. The empty parentheses say that the record has no base.
BOOST_DESCRIBE_STRUCT(BookPieceData, (), (id, aquired, thumbnail))

// A coupon-book entry as the piece reply sends it.
struct BookEntryData {
  uint64_t idx = 0;
  uint64_t coupon_id = 0;
  std::string event_name;
  uint16_t coupon_count = 0;
  std::string start_time;
  std::string end_time;
  uint8_t active = 0;
  std::string thumbnail;
  std::string coupon_use_period_msg;
  std::string coupon_total_count_msg;
  std::string coupon_event_period_msg;
  std::vector<BookPieceData> pieces;
  uint8_t level = 0;
};
BOOST_DESCRIBE_STRUCT(BookEntryData, (),
                      (idx, coupon_id, event_name, coupon_count, start_time, end_time, active, thumbnail,
                       coupon_use_period_msg, coupon_total_count_msg, coupon_event_period_msg, pieces, level))

// The same in the list, which also describes the coupon.
struct BookListEntryData : BookEntryData {
  std::string cp_contents;
};
// Naming BookEntryData as the base lets a walk over inherited members reach idx, pieces and the
// rest; without it cp_contents would be the one field described.
BOOST_DESCRIBE_STRUCT(BookListEntryData, (BookEntryData), (cp_contents))

struct GetIllustratedBookStatusRequest : RequestBase {
  uint64_t ib_idx = 0;
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookStatusRequest, (RequestBase), (ib_idx))

struct GetIllustratedBookStatusResponse : ResponseBase {
  uint8_t game_status = 0;
  uint16_t coupon_quantity = 0;
  uint16_t available_quantity = 0;
  uint64_t exchange_lp = 0;
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookStatusResponse, (ResponseBase),
                      (game_status, coupon_quantity, available_quantity, exchange_lp))

struct GetIllustratedBookListResponse : ResponseBase {
  using PieceData = BookPieceData;

  using CouponData = BookListEntryData;

  uint16_t available_quantity = 0;
  std::vector<CouponData> couponList;
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookListResponse, (ResponseBase), (available_quantity, couponList))

struct GetIllustratedBookPieceRequest : RequestBase {
  std::string game_session_id;
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookPieceRequest, (RequestBase), (game_session_id))

struct GetIllustratedBookPieceResponse : ResponseBase {
  using PieceData = BookPieceData;

  using CouponData = BookEntryData;

  uint8_t ib_piece_no = 0;
  std::string ib_piece_img;
  // Held by value, so a default reply has an entry with idx 0 and no pieces, not a null to test
  // for.
  CouponData coupon_data;
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookPieceResponse, (ResponseBase), (ib_piece_no, ib_piece_img, coupon_data))

struct GetIllustratedBookCouponRequest : RequestBase {
  uint64_t ib_idx = 0;
  std::string request_type;  // "CP" claims the coupon, "LP" takes points in its place
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookCouponRequest, (RequestBase), (ib_idx, request_type))

struct GetIllustratedBookCouponResponse : ResponseBase {
  std::string coupon_title;
  uint16_t available_quantity = 0;
  uint16_t coupon_count = 0;
  std::string coupon_total_count_msg;
  uint64_t exchange_lp = 0;
};
BOOST_DESCRIBE_STRUCT(GetIllustratedBookCouponResponse, (ResponseBase),
                      (coupon_title, available_quantity, coupon_count, coupon_total_count_msg, exchange_lp))

}  // namespace Trovi::API
