#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"

namespace platform {

struct BannerOptions {
  enum class Animation { None, SlideLeft };
  // For the two other networks that the service may fill a banner from.
  struct Mediation {
    bool firstDynamicReload = true;
    int firstReloadInterval = 0;
    int secondBackStretch = 0;
    int secondMediaType = 0;
  };

  std::string placementId;
  int width = 0;  // in density-independent pixels, of which the screen is 360 wide
  int height = 0;
  double refreshSeconds = 0;
  Animation animation = Animation::None;
  Mediation mediation;
};

// A strip at the bottom of the screen. One that gets no advert shows and reports nothing.
class BannerView : public engine::Tracked {
 public:
  // Shows it once an advert has come, and goes on reloading.
  virtual void Load() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  // At the first advert and at every reload.
  engine::Event<> OnAdReceiveSuccess;
};

struct InterstitialOptions {
  std::string placementId;
  bool closeButtonOnLeft = false;
  std::string backgroundColor;  // AARRGGBB
};

// An advert over the whole screen.
class Interstitial : public engine::Tracked {
 public:
  virtual void Load() = 0;
  // After OnLoaded.
  virtual void Show() = 0;

  engine::Event<> OnLoaded;
  engine::Event<void(const std::string& closeType)> OnClosed;
  engine::Event<void(const std::string& error)> OnOpenFailed;
};

// A video that pays a reward once it is watched to its end. The listener's notices come on the main thread.
class RewardedVideo : public engine::Tracked {
 public:
  enum class ShowResult { Finished, Skipped, Failed };

  // Starts loading the first advert; OnReady or OnError follows.
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // After OnReady. OnStarted, then OnFinished with how it ended; a new advert loads after each.
  virtual void Show(const std::string& placementId) = 0;

  engine::Event<void(const std::string& placementId)> OnReady;
  engine::Event<void(const std::string& message)> OnError;
  engine::Event<void(const std::string& placementId)> OnStarted;
  engine::Event<void(const std::string& placementId, ShowResult result)> OnFinished;
};

// The advert network: `Use<AdvertService>()`. Events come on the main thread, in a later frame than the request.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize() {}
  virtual void Shutdown() {}
  virtual std::shared_ptr<BannerView> MakeBanner(const BannerOptions& options) = 0;
  virtual std::shared_ptr<Interstitial> MakeInterstitial(const InterstitialOptions& options) = 0;
  // Null where the network has no rewarded videos.
  virtual std::shared_ptr<RewardedVideo> MakeRewardedVideo() { return nullptr; }
};

}  // namespace platform
