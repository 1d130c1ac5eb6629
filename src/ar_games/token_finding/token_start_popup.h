#pragma once

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

// What the two token-mining start popups share: the TP and battery lines with their plus buttons, the community
// guide's button and the batteries that one game takes. Each popup holds its own controls, by its own names.
class TokenStartPopUpBase : public UIPopupBase {
 public:
  static constexpr char URL_BTN[] = "URL_Btn";

  // Refreshes the TP and battery lines; it follows the player's changes while the popup exists.
  virtual void UpdateLPPointNBatteryCount() = 0;

 protected:
  // The plus buttons, the community guide's button, the batteries-per-game text and the player's changes.
  void WireBalance(const Ref<Button>& tpPlus, const Ref<Button>& batteryPlus, const Ref<Button>& guide,
                   const Ref<Text>& batteriesPerGame);
  // TP as "#,###" (nothing for 0), batteries as "X" and the count.
  static void ShowBalance(Text& points, Text& batteries);

 private:
  Subscription _playerChanges;
};

}  // namespace Trovi
