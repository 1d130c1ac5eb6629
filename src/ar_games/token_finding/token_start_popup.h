#pragma once

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"

namespace Trovi {

// What the two token-mining start popups share: the TP and battery lines with their plus buttons, the community
// guide's button and the batteries that one game takes.
class TokenStartPopUpBase : public UIPopupBase {
 public:
  static constexpr char URL_BTN[] = "URL_Btn";

  void Init() override;
  // TP as "#,###" (nothing for 0), batteries as "X" and the count.
  void UpdateLPPointNBatteryCount();

 protected:
  Subscription _playerChanges;
};

}  // namespace Trovi
