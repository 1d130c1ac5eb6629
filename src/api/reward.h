#pragma once

#include "net/command/api_container.h"
#include "records/reward.h"

// Point rewards for videos, and mileage.
namespace Trovi::API {

struct ReceiveRewardedLP : Command<ReceiveRewardedLPRequest, ReceiveRewardedLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ReceiveRewardedLP, .progressBar = true};
};

struct VideoConfirmNoReward : Command<VideoConfirmNoRewardRequest, VideoConfirmNoRewardResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoConfirmNoReward, .progressBar = true};
};

struct ReceiveAdRewardedLP : Command<ReceiveAdRewardedLPRequest, ReceiveAdRewardedLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ReceiveAdRewardedLP, .progressBar = true};
};

// Never resent once it may have reached the server: a resend whose first try got through would use up a second charge.
struct MileageByCharge : Command<MileageByChargeRequest, MileageByChargeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MileageByCharge, .progressBar = true, .spends = true};
};

}  // namespace Trovi::API
