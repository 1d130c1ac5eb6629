/*
 * Carries a mining round in two exchanges, a start and a result, each in a random and a fixed
 * kind. The start reply's `data` is itself a sealed record, which yields the session id once
 * deciphered, and the result request sends sealed JSON back in its own `data`. The fixed kind adds
 * coupon fields to both replies and a picture to the result request.
 */
#pragma once

#include <cstdint>
#include <string>

#include "records/coupon.h"
#include "records/game.h"
#include "records/record_bases.h"

namespace Trovi::API {

// What the `data` of a start reply deciphers to.
struct MiningSessionData {
  // No base here: result and result_text stay in the outer reply, readable before anything is
  // deciphered.
  std::string mining_session_id;
};
BOOST_DESCRIBE_STRUCT(MiningSessionData, (), (mining_session_id))

struct RandomTokenMiningStartRequest : RequestBase {
  std::string symbol;
  uint8_t tutorial_flag = 0;
};
BOOST_DESCRIBE_STRUCT(RandomTokenMiningStartRequest, (RequestBase), (symbol, tutorial_flag))

struct RandomTokenMiningStartResponse : VipResponse {
  std::string data;
};
BOOST_DESCRIBE_STRUCT(RandomTokenMiningStartResponse, (VipResponse), (data))

struct FixedTokenMiningStartRequest : RequestBase {
  uint64_t spot_idx = 0;
  uint64_t tk_prd_idx = 0;
  uint64_t st_no = 0;
  uint64_t evt_idx = 0;
  uint64_t st_prd_idx = 0;
};
// Posted in this order after api_code and return_type. All five are plain uint64_t, so swapping
// two when filling the record compiles without a word.
BOOST_DESCRIBE_STRUCT(FixedTokenMiningStartRequest, (RequestBase), (spot_idx, tk_prd_idx, st_no, evt_idx, st_prd_idx))

struct FixedTokenMiningStartResponse : VipResponse {
  std::string data;
  uint8_t is_coupon = 0;
  // Held by value, so it is there even when is_coupon is 0; its presence alone tells nothing.
  CouponInfoData coupon_info;
};
BOOST_DESCRIBE_STRUCT(FixedTokenMiningStartResponse, (VipResponse), (data, is_coupon, coupon_info))

struct RandomTokenMiningResultRequest : RequestBase {
  std::string data;  // enciphered JSON, as Base64 and not escaped
};
BOOST_DESCRIBE_STRUCT(RandomTokenMiningResultRequest, (RequestBase), (data))

struct RandomTokenMiningResultResponse : ResponseBase {
  std::string token_count;     // just won
  std::string mb_token_count;  // the new total
  std::string symbol;
  std::string token_image_url;
};
BOOST_DESCRIBE_STRUCT(RandomTokenMiningResultResponse, (ResponseBase),
                      (token_count, mb_token_count, symbol, token_image_url))

struct FixedTokenMiningResultRequest : MultisectionRequestBase {
  std::string data;  // enciphered JSON, as Base64
  // The picture is why this request has the multipart base where the random kind has RequestBase:
  // a file part cannot travel among plain form fields.
  OptionalFormFile picture;
};
BOOST_DESCRIBE_STRUCT(FixedTokenMiningResultRequest, (MultisectionRequestBase), (data, picture))

struct FixedTokenMiningResultResponse : RandomTokenMiningResultResponse {
  uint8_t is_coupon = 0;
  // A field apart from is_coupon; nothing in the record keeps both from being set, or neither.
  uint8_t is_token = 0;
  CouponInfoData coupon_info;
};
// Naming the random reply as the base brings in its four token fields and, through it, the result
// and its text, so they are not listed again.
BOOST_DESCRIBE_STRUCT(FixedTokenMiningResultResponse, (RandomTokenMiningResultResponse),
                      (is_coupon, is_token, coupon_info))

}  // namespace Trovi::API
