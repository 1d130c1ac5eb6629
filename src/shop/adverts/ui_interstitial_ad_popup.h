#pragma once

#include "core/popup/ui_popup_base.h"
#include "shop/adverts/ad_network_manager.h"

namespace Trovi {

// Holds the screen while a full-screen advert loads and shows, and closes, or quits the app, when it ends. An advert
// that has neither loaded nor failed within kTimeLimit seconds counts as failed: the back key cannot close this popup,
// so an advert service that never answers would hold the screen for good.
//
//   ShowPopup<UIInterstitialADPopUp>({.INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE::FIRST_TYPE});
class UIInterstitialADPopUp final : public UIPopupBase {
 public:
  struct UIInterstitialADPopUpParam : UIPopUpParameterBase {
    AdNetworkManager::INTERSTITIALAD_TYPE INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE::FIRST_TYPE;
    bool ExitApplication = false;
  };
  static UIInterstitialADPopUpParam& Param() { return PerRun<UIInterstitialADPopUpParam>(); }

  static constexpr double kTimeLimit = 8;

  void Show(const UIInterstitialADPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;
  bool EscapeClose() override { return false; }

 private:
  Routine GiveUpAfter(double seconds);
  void LoadedInterstitial();
  void CloseInterstitial();
  void ErrorInterstitial();

  Ref<SceneObject> Text;
  bool _exitApplication = false;
  RoutineHandle _timeLimit;
  Subscription _whileShown;
};

}  // namespace Trovi
