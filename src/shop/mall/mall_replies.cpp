/*
 * Carries a mall reply into the client's shared state: a won coupon goes into the box and the
 * point balance is replaced before the result popup opens, and the mission request follows.
 */
#include "shop/mall/mall_replies.h"

#include "api/game_actions.h"
#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "shop/boxes/ui_entry_coupon_result_popup.h"

namespace Trovi {

void AddToCouponBox(const API::CouponData& coupon) {
  auto& inventory = SharedGame().MyInventoryCouponList;
  // Coupons already in the box move up one index: 0 becomes 1.
  inventory.insert(inventory.begin(), coupon);
}

void PlayEntryReply(const API::EntryCouponResponse& response) {
  if (response.entry_result == "success") AddToCouponBox(response.coupon_data);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(response.my_leaflet_point);
  ShowPopup<UIEntryCouponResultPopUp>({.Response = response});
  RequestMissionStatus();
}

void RequestMissionStatus() {
  if (auto* screen = TryUse<API::MainScreen>()) screen->RequestAllMissionStatus();
}

}  // namespace Trovi
