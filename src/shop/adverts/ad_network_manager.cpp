#include "shop/adverts/ad_network_manager.h"

#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "platform/configuration.h"

namespace Trovi {
namespace {

constexpr size_t kBanners = static_cast<size_t>(AdNetworkManager::BANNER_TYPE::MAX_TYPE);
constexpr size_t kInterstitials = static_cast<size_t>(AdNetworkManager::INTERSTITIALAD_TYPE::MAX_TYPE);

template <size_t N>
std::array<std::string, N> PlacementIds(std::string_view list) {
  const auto& ids = Use<Configuration>().Get(list);
  std::array<std::string, N> placements;
  for (size_t i = 0; i < N; ++i) {
    placements[i] = ids[i].AsString();
    // A configuration file that lacks the id would otherwise leave its adverts unloaded without a trace.
    if (placements[i].empty()) Log::Warning(Format("The configuration's {0} has no entry {1}", list, i));
  }
  return placements;
}

}  // namespace

std::array<std::string, kBanners> AdNetworkManager::BANNER_ID_ARRAY() {
  return PlacementIds<kBanners>("advert_banner_ids");
}

std::array<std::string, kInterstitials> AdNetworkManager::INTERSTITIALAD_ID_ARRAY() {
  return PlacementIds<kInterstitials>("advert_interstitial_ids");
}

void AdNetworkManager::Awake() {
  MonoSingleton::Awake();
  Use<AdvertService>().Initialize();
  const auto bannerIds = BANNER_ID_ARRAY();
  for (size_t i = 0; i < kBanners; ++i) MakeBanner(static_cast<BANNER_TYPE>(i), bannerIds[i]);
  const auto interstitialIds = INTERSTITIALAD_ID_ARRAY();
  for (size_t i = 0; i < kInterstitials; ++i) MakeInterstitial(static_cast<INTERSTITIALAD_TYPE>(i), interstitialIds[i]);
}

void AdNetworkManager::MakeBanner(BANNER_TYPE type, const std::string& placementId) {
  auto banner = Use<AdvertService>().MakeBanner(
      {.placementId = placementId,
       .width = 320,
       .height = 50,
       .refreshSeconds = 30,
       .animation = BannerOptions::Animation::SlideLeft,
       .mediation = {
           .firstDynamicReload = false, .firstReloadInterval = 40, .secondBackStretch = 0, .secondMediaType = 1}});
  banner->OnAdReceiveSuccess.Add(this, [this, type] { OnBannerAdReceiveSuccess(type); });
  bannerAdArray[static_cast<size_t>(type)] = std::move(banner);
}

void AdNetworkManager::MakeInterstitial(INTERSTITIALAD_TYPE type, const std::string& placementId) {
  auto advert = Use<AdvertService>().MakeInterstitial(
      {.placementId = placementId, .closeButtonOnLeft = true, .backgroundColor = "B3000000"});
  _events.Add(advert->OnLoaded, this, [this, type] { OnInterstitialLoadedCallBack(type); });
  _events.Add(advert->OnClosed, this, &AdNetworkManager::OnInterstitialClosedCallBack);
  _events.Add(advert->OnOpenFailed, this, &AdNetworkManager::OnInterstitialOpenedFailCallBack);
  interstitialAdArray[static_cast<size_t>(type)] = std::move(advert);
}

void AdNetworkManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  for (const auto& banner : bannerAdArray) banner->Stop();
  _events.End();
  Use<AdvertService>().Shutdown();
}

// Null for MAX_TYPE, which names no banner: indexing the array with it would read past its end.
BannerView* AdNetworkManager::Banner(BANNER_TYPE type) const {
  const auto index = static_cast<size_t>(type);
  return index < kBanners ? bannerAdArray[index].get() : nullptr;
}

void AdNetworkManager::OnApplicationPause(bool paused) {
  BannerView* banner = Banner(playBanner);
  if (!banner) return;
  if (paused) {
    banner->Pause();
  } else {
    banner->Resume();
  }
}

void AdNetworkManager::ShowBanner(BANNER_TYPE bannerType) {
  BannerView* banner = Banner(bannerType);
  if (!banner) return;
  playBanner = loadBanner = bannerType;
  banner->Load();
}

void AdNetworkManager::StopBanner(BANNER_TYPE bannerType) {
  playBanner = BANNER_TYPE::MAX_TYPE;
  if (BannerView* banner = Banner(bannerType)) banner->Stop();
}

// A banner that arrives after its popup has closed is stopped at once: the one that reported. Stopping the one last
// asked for instead would leave an earlier popup's late banner up with no popup open.
void AdNetworkManager::OnBannerAdReceiveSuccess(BANNER_TYPE sender) {
  if (playBanner == BANNER_TYPE::MAX_TYPE) Banner(sender)->Stop();
  loadBanner = BANNER_TYPE::MAX_TYPE;
}

void AdNetworkManager::ShowInterstitialAd(INTERSTITIALAD_TYPE type) {
  const auto index = static_cast<size_t>(type);
  if (index >= kInterstitials) return;  // MAX_TYPE names no advert and lies past the array's end
  Log::Info("Interstitial advert " + EnumName(type));
  fullADType = type;
  interstitialAdArray[index]->Load();
}

// Only the awaited advert is shown: another that loads meanwhile would have had the awaited one, not yet loaded, shown.
void AdNetworkManager::OnInterstitialLoadedCallBack(INTERSTITIALAD_TYPE sender) {
  if (fullADType != sender) return;
  OnInterstitialLoadedMsg();
  fullADType = INTERSTITIALAD_TYPE::MAX_TYPE;
  interstitialAdArray[static_cast<size_t>(sender)]->Show();
}

void AdNetworkManager::OnInterstitialClosedCallBack(const std::string& closeType) {
  OnInterstitialClosedMsg();
  Log::Info("The interstitial advert closed: " + closeType);
}

void AdNetworkManager::OnInterstitialOpenedFailCallBack(const std::string& /*error*/) { OnInterstitialFailedMsg(); }

}  // namespace Trovi
