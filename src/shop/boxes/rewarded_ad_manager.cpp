#include "shop/boxes/rewarded_ad_manager.h"

#include "engine/base/log.h"

namespace Trovi {

using ShowResult = platform::RewardedVideo::ShowResult;

// The splash comes again after a logout; the manager outlives it and keeps the service it started the first time, where
// a second start would load a second service's adverts and leave the first one's behind.
void RewardedAdManager::InitADS() {
  if (_video) return;
  _video = Use<platform::AdvertService>().MakeRewardedVideo();
  // A network without rewarded videos gives none; every reward then goes ahead at once.
  if (!_video) return;
  _events.Add(_video->OnReady, this, &RewardedAdManager::OnAdsReady);
  _events.Add(_video->OnError, this, &RewardedAdManager::OnAdsDidError);
  _events.Add(_video->OnStarted, this, &RewardedAdManager::OnAdsDidStart);
  _events.Add(_video->OnFinished, this, &RewardedAdManager::OnAdsDidFinish);
  _video->Initialize(ANDROID_ID);
}

void RewardedAdManager::OnDestroy() {
  MonoDontDestroySingleton::OnDestroy();
  _events.End();
  _video = nullptr;
}

bool RewardedAdManager::ShowRewardedAd(OnSuccessCallBack continuation) {
  OnSuccessMsg = std::move(continuation);
  if (_video && _video->IsReady(REWARD_ID)) {
    _video->Show(REWARD_ID);
    return true;
  }
  RunContinuation();
  return false;
}

// Emptied before it runs: a continuation that asks for another advert stores its own, which emptying after would drop.
void RewardedAdManager::RunContinuation() { OnSuccessMsg.Take()(); }

void RewardedAdManager::OnAdsReady(const std::string& placementId) {
  Log::Debug("The rewarded video " + placementId + " is ready");
}

void RewardedAdManager::OnAdsDidStart(const std::string& placementId) {
  Log::Debug("The rewarded video " + placementId + " has started");
}

void RewardedAdManager::OnAdsDidError(const std::string& message) {
  Log::Error("Rewarded video: " + message);
  RunContinuation();
}

// A skip drops the continuation, so that no later notice can open the box or start the game unasked: the next advert
// loads after each show, and its load error would otherwise grant the reward the member has just skipped.
void RewardedAdManager::OnAdsDidFinish(const std::string& placementId, ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      Log::Info("The rewarded video " + placementId + " was watched");
      return RunContinuation();
    case ShowResult::Failed:
      Log::Error("The rewarded video " + placementId + " failed");
      return RunContinuation();
    case ShowResult::Skipped:
      Log::Info("The rewarded video " + placementId + " was skipped");
      OnSuccessMsg = nullptr;
      return;
  }
}

}  // namespace Trovi
