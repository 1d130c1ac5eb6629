#pragma once

#include "net/command/api_container.h"
#include "records/reward.h"

// Point rewards for videos, and mileage.
namespace Trovi::API {

struct ReceiveRewardedLP : Command<ReceiveRewardedLPRequest, ReceiveRewardedLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ReceiveRewardedLP, .busy = true};
};

struct VideoConfirmNoReward : Command<VideoConfirmNoRewardRequest, VideoConfirmNoRewardResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoConfirmNoReward, .busy = true};
};

struct ReceiveAdRewardedLP : Command<ReceiveAdRewardedLPRequest, ReceiveAdRewardedLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ReceiveAdRewardedLP, .busy = true};
};

struct MileageByCharge : Command<MileageByChargeRequest, MileageByChargeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MileageByCharge, .busy = true, .spends = true};
};

}  // namespace Trovi::API
