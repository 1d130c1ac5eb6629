/*
 * Gives the replies to the staking commands their fields on top of ResponseBase, each listed again
 * in a Boost.Describe macro that has to be kept in step with its struct.
 */
#pragma once

#include <cstdint>
#include <string>

#include "records/order.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct RegistStakingResponse : ResponseBase {
  std::string mb_qrb_token;
  uint64_t active_staking_serialno = 0;
  std::string staking_regist_datetime;
  // Unsigned, so taking off more than is left wraps: 5 - 6 gives 4294967295, not -1.
  uint32_t active_staking_remainder_time = 0;
  // Text, so it has to be parsed before any arithmetic.
  std::string staking_regist_token_count;
};
BOOST_DESCRIBE_STRUCT(RegistStakingResponse, (ResponseBase),
                      (mb_qrb_token, active_staking_serialno, staking_regist_datetime, active_staking_remainder_time,
                       staking_regist_token_count))

struct RevocationMemberStakingResponse : ResponseBase {
  std::string mb_qrb_token;
};
BOOST_DESCRIBE_STRUCT(RevocationMemberStakingResponse, (ResponseBase), (mb_qrb_token))

struct StakingProvideVerifyResponse : ResponseBase {
  std::string mb_qrb_token;
  uint32_t monthly_provide_remainder_time = 0;
};
BOOST_DESCRIBE_STRUCT(StakingProvideVerifyResponse, (ResponseBase), (mb_qrb_token, monthly_provide_remainder_time))

}  // namespace Trovi::API
