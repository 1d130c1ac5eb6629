#include "shop/boxes/ui_exit_popup.h"

#include "platform/application.h"
#include "shop/adverts/ad_network_manager.h"

namespace Trovi {

// Without the main scene's advert manager no advert would ever close, and this popup, which the back key cannot close,
// would stand for good: the app quits at once instead.
void UIExitPopUp::Show() {
  UIPopupBase::Show();
  const Ref<AdNetworkManager> adverts = AdNetworkManager::Instance();
  if (!adverts) return OnInterstitialClosedMsg();
  // The advert service answers in a later frame, so the handlers set next hear this advert's answer.
  adverts->ShowInterstitialAd(AdNetworkManager::INTERSTITIALAD_TYPE::EXIT_TYPE);
  adverts->OnInterstitialClosedMsg = {this, &UIExitPopUp::OnInterstitialClosedMsg};
  // An exit advert that fails to load never closes, and would leave this popup standing for good as well.
  adverts->OnInterstitialFailedMsg = {this, &UIExitPopUp::OnInterstitialClosedMsg};
}

void UIExitPopUp::OnInterstitialClosedMsg() { Use<Application>().Quit(); }

}  // namespace Trovi
