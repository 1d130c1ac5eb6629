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

// The advert network: `Use<AdvertService>()`. Events come on the main thread, in a later frame than the request.
class AdvertService {
 public:
  // The network's account of this app.
  struct Account {
    std::string appKey;
    std::string hashKey;  // a secret: never log it
  };

  virtual ~AdvertService() = default;
  virtual void Initialize(const Account& /*account*/) {}
  virtual void Shutdown() {}
  virtual std::shared_ptr<BannerView> MakeBanner(const BannerOptions& options) = 0;
  virtual std::shared_ptr<Interstitial> MakeInterstitial(const InterstitialOptions& options) = 0;
};

}  // namespace platform
