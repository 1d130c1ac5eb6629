#include "shop/adverts/ui_interstitial_ad_popup.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/routine.h"
#include "platform/application.h"

namespace Trovi {

void UIInterstitialADPopUp::Show(const UIInterstitialADPopUpParam& parameter) {
  UIPopupBase::Show();
  Text = Child("Text");
  // Set before the manager is asked: with no manager the popup ends at once, and an exit advert must still quit.
  _exitApplication = parameter.ExitApplication;
  const Ref<AdNetworkManager> adverts = AdNetworkManager::Instance();
  // With no manager in the scene nothing would ever answer, and the popup cannot be closed by the back key.
  if (!adverts) return ErrorInterstitial();
  // The advert service answers in a later frame, so the handlers set next hear this advert's answer.
  adverts->ShowInterstitialAd(parameter.INTERSTITIALAD_TYPE);
  _whileShown.End();
  _whileShown.Set(adverts->OnInterstitialClosedMsg, this, &UIInterstitialADPopUp::CloseInterstitial);
  _whileShown.Set(adverts->OnInterstitialFailedMsg, this, &UIInterstitialADPopUp::ErrorInterstitial);
  _whileShown.Set(adverts->OnInterstitialLoadedMsg, this, &UIInterstitialADPopUp::LoadedInterstitial);
  Text->SetActive(true);
  _timeLimit.Stop();
  _timeLimit = StartRoutine(GiveUpAfter(kTimeLimit));
}

// Real seconds, so that a tutorial's stopped clock cannot hold the screen.
Routine UIInterstitialADPopUp::GiveUpAfter(double seconds) {
  co_await RealSeconds(seconds);
  if (const Ref<AdNetworkManager> adverts = AdNetworkManager::Instance()) adverts->CancelInterstitialAd();
  ErrorInterstitial();
}

void UIInterstitialADPopUp::LoadedInterstitial() {
  _timeLimit.Stop();
  Text->SetActive(false);
}

void UIInterstitialADPopUp::CloseInterstitial() {
  if (_exitApplication) return Use<Application>().Quit();
  Close();
}

void UIInterstitialADPopUp::ErrorInterstitial() { CloseInterstitial(); }

void UIInterstitialADPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _timeLimit.Stop();
  // Only its own handlers end: emptying the slots would also drop one that another popup has set since, such as the
  // exit popup's quit.
  _whileShown.End();
}

}  // namespace Trovi
