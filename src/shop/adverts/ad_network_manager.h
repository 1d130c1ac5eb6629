#pragma once

#include <array>
#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

#include "core/singleton.h"
#include "engine/base/subscription.h"
#include "platform/adverts.h"

namespace Trovi {

// Owns the banners and interstitials of the advert network. It stands in the main scene; elsewhere Instance() is null.
// The placements come from the configuration.
class AdNetworkManager final : public MonoSingleton<AdNetworkManager> {
 public:
  enum class BANNER_TYPE { QRB_TYPE, BOSS_TYPE, OPTION_TYPE, MAX_TYPE };
  BOOST_DESCRIBE_NESTED_ENUM(BANNER_TYPE, QRB_TYPE, BOSS_TYPE, OPTION_TYPE, MAX_TYPE)
  enum class INTERSTITIALAD_TYPE { FIRST_TYPE, EXIT_TYPE, BUY_TYPE, ENTRY_TYPE, MAX_TYPE };
  BOOST_DESCRIBE_NESTED_ENUM(INTERSTITIALAD_TYPE, FIRST_TYPE, EXIT_TYPE, BUY_TYPE, ENTRY_TYPE, MAX_TYPE)

  // A popup calls these as it is shown and as it is destroyed, and leaves its lowest 100 units free for the banner.
  void ShowBanner(BANNER_TYPE bannerType);
  void StopBanner(BANNER_TYPE bannerType);

  // Loads the advert, and shows it when it has come. A second call before then replaces the awaited one.
  void ShowInterstitialAd(INTERSTITIALAD_TYPE type);
  // An advert that still comes will not be shown.
  void CancelInterstitialAd() { fullADType = INTERSTITIALAD_TYPE::MAX_TYPE; }

  using OnInterstitialClosed = Action;
  using OnInterstitialLoaded = Action;
  using OnInterstitialFailed = Action;

  // One handler each: a subscriber assigns its own.
  OnInterstitialClosed OnInterstitialClosedMsg;
  OnInterstitialLoaded OnInterstitialLoadedMsg;
  OnInterstitialFailed OnInterstitialFailedMsg;

  // The network's placement ids by type, from the configuration.
  static std::array<std::string, static_cast<size_t>(BANNER_TYPE::MAX_TYPE)> BANNER_ID_ARRAY();
  static std::array<std::string, static_cast<size_t>(INTERSTITIALAD_TYPE::MAX_TYPE)> INTERSTITIALAD_ID_ARRAY();

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  BannerView* Banner(BANNER_TYPE type) const;
  void MakeBanner(BANNER_TYPE type, const std::string& placementId);
  void MakeInterstitial(INTERSTITIALAD_TYPE type, const std::string& placementId);
  void OnBannerAdReceiveSuccess(BANNER_TYPE sender);
  void OnInterstitialLoadedCallBack(INTERSTITIALAD_TYPE sender);
  void OnInterstitialClosedCallBack(const std::string& closeType);
  void OnInterstitialOpenedFailCallBack(const std::string& error);

  std::array<std::shared_ptr<BannerView>, static_cast<size_t>(BANNER_TYPE::MAX_TYPE)> bannerAdArray;
  std::array<std::shared_ptr<Interstitial>, static_cast<size_t>(INTERSTITIALAD_TYPE::MAX_TYPE)> interstitialAdArray;
  Subscription _events;
  BANNER_TYPE playBanner = BANNER_TYPE::MAX_TYPE;
  BANNER_TYPE loadBanner = BANNER_TYPE::MAX_TYPE;                  // asked for, and not yet received
  INTERSTITIALAD_TYPE fullADType = INTERSTITIALAD_TYPE::MAX_TYPE;  // loading, to be shown
};

}  // namespace Trovi
