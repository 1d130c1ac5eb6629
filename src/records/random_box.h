/*
 * Lists the random boxes with their waiting times, and opens one by its id. The open reply brings
 * the prize together with a fresh cooltime.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/coupon.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct GetRandomBoxesRequest : RequestBase {
  std::string is_contain_empty_error;
};
BOOST_DESCRIBE_STRUCT(GetRandomBoxesRequest, (RequestBase), (is_contain_empty_error))

struct GetRandomBoxesResponse : ResponseBase {
  struct RandomBoxData {
    uint64_t id = 0;
    std::string name;
    uint16_t cooltime = 0;
    std::string start_time;  // UTC
    std::string end_time;
    // A snapshot from the time of the reply; it does not count down by itself.
    int32_t remain_time = 0;  // seconds until it opens again
  };

  std::vector<RandomBoxData> randomboxes;
};
BOOST_DESCRIBE_STRUCT(GetRandomBoxesResponse::RandomBoxData, (),
                      (id, name, cooltime, start_time, end_time, remain_time))
BOOST_DESCRIBE_STRUCT(GetRandomBoxesResponse, (ResponseBase), (randomboxes))

struct OpenRandomBoxRequest : RequestBase {
  uint64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(OpenRandomBoxRequest, (RequestBase), (id))

struct OpenRandomBoxResponse : ResponseBase {
  struct TokenData {
    std::string symbol;
    std::string mb_token_count;
  };
  // No field names the kind of prize. The point, token and coupon parts are all present by value,
  // so a reader has to judge by their contents which one was won.
  struct ProductData {
    std::string message;
    std::string image_url;
    int64_t point = 0;
    TokenData token_data;
    CouponData smartcon;
  };

  uint64_t id = 0;
  ProductData product;
  // Wider than the cooltime in RandomBoxData: copied into that 16-bit field, 70000 would become
  // 4464.
  uint32_t cooltime = 0;
};
BOOST_DESCRIBE_STRUCT(OpenRandomBoxResponse::TokenData, (), (symbol, mb_token_count))
BOOST_DESCRIBE_STRUCT(OpenRandomBoxResponse::ProductData, (), (message, image_url, point, token_data, smartcon))
BOOST_DESCRIBE_STRUCT(OpenRandomBoxResponse, (ResponseBase), (id, product, cooltime))

}  // namespace Trovi::API
