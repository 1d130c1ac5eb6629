/*
 * Connects the balance controls of the start popups and writes their texts. A popup finds its own
 * controls in Init and hands them to WireBalance once, as a second call would add the click
 * handlers again. Later refreshes run from the popup's UpdateLPPointNBatteryCount to ShowBalance.
 */
#include "ar_games/token_finding/token_start_popup.h"

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {

void TokenStartPopUpBase::WireBalance(const Ref<Button>& tpPlus, const Ref<Button>& batteryPlus,
                                      const Ref<Button>& guide, const Ref<Text>& batteriesPerGame) {
  tpPlus->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  batteryPlus->OnClick.Add([] { BatteryManager::Instance()->ShowBatteryBuyNotice(); });
  guide->OnClick.Add([] { platform::OpenWebPage(Use<platform::Configuration>().Link("community_help")); });
  const auto cost =
      BatteryManager::Instance()->UsingBatteryQuantityArray[static_cast<size_t>(USING_BATTERY_TYPE::FindingToken)];
  batteriesPerGame->SetPlainText(Format("( --{0})", cost));
  // The member pointer names a virtual method, so a change of the player's values reaches the
  // derived popup's override, which knows the texts to refill.
  _playerChanges.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this,
                     &TokenStartPopUpBase::UpdateLPPointNBatteryCount);
}

void TokenStartPopUpBase::ShowBalance(Text& points, Text& batteries) {
  points.SetPlainText(ToString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), "#,###"));
  batteries.SetPlainText(Format("X {0}", BatteryManager::Instance()->Data().battery_quantity));
}

}  // namespace Trovi
