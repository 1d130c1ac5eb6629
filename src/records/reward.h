#pragma once

#include <cstdint>

#include "records/record_bases.h"

namespace Trovi::API {

struct RewardRequest : RequestBase {
  uint64_t idx = 0;  // the video's number
};
BOOST_DESCRIBE_STRUCT(RewardRequest, (RequestBase), (idx))

// One record for the rewards of a video, whose forms are the same, so that they cannot drift apart; the commands' own
// names are aliases of it.
using ReceiveRewardedLPRequest = RewardRequest;
using VideoConfirmNoRewardRequest = RewardRequest;
using ReceiveAdRewardedLPRequest = RewardRequest;
using VideoConfirmNoRewardResponse = ResponseBase;

struct ReceiveRewardedLPResponse : ResponseBase {
  uint64_t mb_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveRewardedLPResponse, (ResponseBase), (mb_leaflet_point))

struct ReceiveAdRewardedLPResponse : ResponseBase {
  uint64_t reward_amount = 0;
  uint64_t mb_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveAdRewardedLPResponse, (ResponseBase), (reward_amount, mb_leaflet_point))

using MileageByChargeRequest = RequestBase;  // it sends no fields

struct MileageByChargeResponse : ResponseBase {
  int32_t mb_mileage = 0;
  int32_t mb_mileage_charge_count = 0;
};
BOOST_DESCRIBE_STRUCT(MileageByChargeResponse, (ResponseBase), (mb_mileage, mb_mileage_charge_count))

}  // namespace Trovi::API
