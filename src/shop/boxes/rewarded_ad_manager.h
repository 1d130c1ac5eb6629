#pragma once

#include <memory>

#include "core/singleton.h"
#include "engine/base/subscription.h"
#include "platform/adverts.h"

namespace Trovi {

// Plays one rewarded video and then runs the caller's continuation: once the video has been watched, or has failed,
// or when none can be had. A skipped video grants nothing, and its continuation is dropped with it.
class RewardedAdManager final : public MonoDontDestroySingleton<RewardedAdManager> {
 public:
  using OnSuccessCallBack = Action;

  static constexpr const char* ANDROID_ID = "4093817";
  static constexpr const char* APPLE_ID = "4093816";
  static constexpr const char* REWARD_ID = "rewardedVideo";

  // Once, as the app starts.
  void InitADS();
  // False when no video was ready: the continuation has then run already.
  bool ShowRewardedAd(OnSuccessCallBack continuation);

 private:
  void OnDestroy() override;

  void OnAdsReady(const std::string& placementId);
  void OnAdsDidError(const std::string& message);
  void OnAdsDidStart(const std::string& placementId);
  void OnAdsDidFinish(const std::string& placementId, platform::RewardedVideo::ShowResult result);
  void RunContinuation();

  std::shared_ptr<platform::RewardedVideo> _video;
  OnSuccessCallBack OnSuccessMsg;
  Subscription _events;
};

}  // namespace Trovi
