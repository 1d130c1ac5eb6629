#pragma once

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// Shows the exit advert and quits the app once it closes. The back key does not close it.
class UIExitPopUp final : public UIPopupBase {
 public:
  void Show();
  bool EscapeClose() override { return false; }

 private:
  void OnInterstitialClosedMsg();
};

}  // namespace Trovi
