/*
 * Wires the shop into the app: one call registers the advert components, provides the advert shown
 * on quitting, runs the registrations of the shop's own areas and adds the gallery entries. Those
 * entries go through the same managers and popup as the app itself.
 */
#include "shop/module.h"

#include "core/popup/back_key_policy.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "engine/scene/gallery.h"
#include "net/tables/lookups.h"
#include "shop/adverts/ad_network_manager.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"
#include "shop/boxes/registration.h"
#include "shop/coupons/registration.h"
#include "shop/mall/registration.h"
#include "shop/purchase/iap_manager.h"
#include "shop/random_box/registration.h"
#include "shop/viewer/registration.h"

namespace Trovi {
namespace {

using INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE;

// ExitApplication makes the popup quit when its advert closes and also when it fails, so an advert
// that cannot load does not keep the player in the app.
struct ExitInterstitial final : ExitAdvert {
  void ShowThenQuit() override {
    ShowPopup<UIInterstitialADPopUp>({.INTERSTITIALAD_TYPE = INTERSTITIALAD_TYPE::EXIT_TYPE, .ExitApplication = true});
  }
};

// Opening this again is harmless, as InitializePurchasing returns at once when the store is ready
// or still starting. If the store is not ready by the next frame, BuyProductID logs a warning and
// hides its progress popup, and no sheet appears.
void OpenStoreSheet() {
  IAPManager::Instance()->InitializePurchasing(ProductCodes());
  // After the store has opened, which takes a frame.
  CallNextFrame(Action::Unowned([] { IAPManager::Instance()->BuyProductID("battery_small", "", nullptr); }));
}

void ShowBuyAdvert() { ShowPopup<UIInterstitialADPopUp>({.INTERSTITIALAD_TYPE = INTERSTITIALAD_TYPE::BUY_TYPE}); }

void AddGalleryEntries() {
  AddToGallery({"shop/store_sheet", &OpenStoreSheet, GalleryEntry::Stage::SignedIn});
  AddToGallery({"shop/interstitial_advert", &ShowBuyAdvert, GalleryEntry::Stage::Home, 2});
  // The popup's own look, while the advert's picture is still on its way.
  AddToGallery({"shop/interstitial_advert_loading",
                &ShowBuyAdvert,
                GalleryEntry::Stage::Home,
                1,
                {{.command = "/pictures/advert_full/", .holdSeconds = 5}}});
  AddToGallery({"shop/banner",
                [] { AdNetworkManager::Instance()->ShowBanner(AdNetworkManager::BANNER_TYPE::OPTION_TYPE); },
                GalleryEntry::Stage::Home, 2});
}

}  // namespace

void RegisterShopModule() {
  RegisterComponents<AdNetworkManager, UIInterstitialADPopUp>();
  Provide<ExitAdvert>(std::make_shared<ExitInterstitial>());
  RegisterRandomBox();
  RegisterLeafletViewer();
  RegisterLeafletMall();
  RegisterBoxes();
  RegisterCoupons();
  AddGalleryEntries();
}

}  // namespace Trovi
