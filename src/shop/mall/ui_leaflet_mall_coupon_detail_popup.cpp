/*
 * Shows one coupon and lets the member buy it or enter its raffle with leaflet points. Show keeps
 * the coupon and the opener's callbacks, a button checks what can be checked locally, and a
 * confirmed request leads to a reply handler. Those handlers read the kept coupon again, so it
 * must still be the one the request was made for. A completed reply closes the shop detail popup,
 * and a sold-out one stops there after telling the opener; a purchase that went through updates
 * the player's data and then the opener's cell.
 */
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"

#include "api/coupon.h"
#include "api/game_actions.h"
#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"
#include "shop/mall/mall_replies.h"
#include "shop/mall/mall_tutorial.h"
#include "shop/mall/shop_catalogue.h"
#include "shop/mall/ui_shop_detail_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

// Judged by the status alone, so it does not depend on a tutorial manager being in the scene, as
// MallTutorial::Running does.
bool MainTutorialFinished() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main != 0; }

// A slot of its own: a bare Event<void()> shared one with every other such event of the run.
struct ClickTutorialBackButtonEvent : Event<UILeafletMallCouponDetailPopUp::ClickTutorialBackButton> {};

}  // namespace

Event<UILeafletMallCouponDetailPopUp::ClickTutorialBackButton>&
UILeafletMallCouponDetailPopUp::ClickTutorialBackButtonCallback() {
  return PerRun<ClickTutorialBackButtonEvent>();
}

void UILeafletMallCouponDetailPopUp::Init() {
  _iconImg = Child<UrlPicture>(ICON_IMG);
  _itemTitleText = Child<Text>(ITEM_TITLE_TEXT);
  _dayText = Child<Text>(DAY_TEXT);
  _detailMsg = Child<Text>(DETAIL_MESSAGE);
  _entryButtonText = Child<Text>(ENTRY_TEXT);
  _buyButtonText = Child<Text>(BUY_TEXT);
  _priceText = Child<Text>(PRICE_TEXT);
  // Kept as a scene object besides the button's handler, because the tutorial later needs it as a
  // target to point at.
  _closeButton = Child(CLOSE_BTN);
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UILeafletMallCouponDetailPopUp::ClickCloseButton);
  Child<Button>(BUY_BUTTON)->OnClick.Add(this, &UILeafletMallCouponDetailPopUp::ClickBuyButton);
  Child<Button>(ENTRY_BUTTON)->OnClick.Add(this, &UILeafletMallCouponDetailPopUp::ClickEntryButton);
}

// Prices are plain digits here, grouped nowhere. The template lays out the two buttons whether or not the main tutorial
// runs.
void UILeafletMallCouponDetailPopUp::Show(const UILeafletMallCouponDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  _couponData = parameter.Data;
  _enableBuy = parameter.EnableBuy;
  _parent = parameter.Parent;
  _cell = parameter.Cell;
  _itemTitleText->SetPlainText(_couponData.title);
  _dayText->SetPlainText(_couponData.untilDate);
  _detailMsg->SetPlainText(_couponData.saleMsg);
  _iconImg->SetUrl(parameter.Texture);
  _priceText->SetPlainText(std::to_string(_couponData.buyLeafletPoint) + " TP");
  // The two button labels carry colour markup and so go through SetText, while the coupon's own
  // words are set as plain text.
  _entryButtonText->SetText(Format("{0} <color=#ffd400>({1})</color>", ENTRY, _couponData.entryLeafletPoint));
  _buyButtonText->SetText(Format("{0} <color=#ffd400>({1})</color>", BUY, _couponData.buyLeafletPoint));
}

void UILeafletMallCouponDetailPopUp::ClickBuyButton() {
  // The first check that fails picks the notice: stock, then points, then the month's rights. With
  // 400 points, a price of 500 and no purchases left, the member is told about the points.
  if (!_enableBuy) return ShowNoticeOnTop(SOLD_OUT_ERROR);
  // A balance equal to the price is enough: 500 points buy a coupon of 500.
  if (PlayerInfo::GetInstnace()->_i_haveLeafletPoint() < _couponData.buyLeafletPoint) return ShowNoticeOnTop(LP_ERROR);
  if (MonthlyBuyCount() == 0) return ShowLevelUpNotice(MONTHLY_BUY_COUNT_ERROR);
  ShowConfirmNotice(BUY_CONFIRM_MESSAGE, &UILeafletMallCouponDetailPopUp::RequestBuyCoupon,
                    _couponData.buyLeafletPoint);
}

// Neither the stock nor the month's rights limit an entry.
void UILeafletMallCouponDetailPopUp::ClickEntryButton() {
  if (PlayerInfo::GetInstnace()->_i_haveLeafletPoint() < _couponData.entryLeafletPoint) {
    return ShowNoticeOnTop(LP_ERROR);
  }
  ShowConfirmNotice(ENTRY_CONFIRM_MESSAGE, &UILeafletMallCouponDetailPopUp::RequestEntryCoupon,
                    _couponData.entryLeafletPoint);
  // Reached once the confirmation is up or, during the tutorial, once the request has gone out. A
  // member short of points returns earlier and stays on the entry step.
  ResetTutorialUI(MallTutorial::ENTRY_STEP);
}

void UILeafletMallCouponDetailPopUp::ClickCloseButton() {
  ResetTutorialUI(MallTutorial::DETAIL_CLOSE_STEP);
  Close();
  // Raised after the popup is closed, and on each tap of this button whether or not the tutorial
  // runs. Listeners have to check for the tutorial themselves.
  ClickTutorialBackButtonCallback()();
}

void UILeafletMallCouponDetailPopUp::ResetTutorialUI(int idx) {
  if (const auto tutorial = MallTutorial::Running()) tutorial->ChangeTutorialStepUI(idx);
}

// The first steps of the main tutorial spend without asking.
void UILeafletMallCouponDetailPopUp::ShowConfirmNotice(const char* message,
                                                       void (UILeafletMallCouponDetailPopUp::*request)(),
                                                       uint64_t price) {
  // The request is a member pointer, so buying and entering share this choice between sending at
  // once and asking first.
  if (!MainTutorialFinished()) return (this->*request)();
  AskYesNo(Format(message, price), Action(this, request));
}

void UILeafletMallCouponDetailPopUp::RequestBuyCoupon() {
  auto& api = GetApi<API::BuyCoupon>();
  api.RequestData().coupon_id = _couponData.id;
  // Both handlers are set before the request goes out, so a reply finds them in place.
  api.CompleteMsg = {this, &UILeafletMallCouponDetailPopUp::CompleteBuyCoupon};
  api.ErrorMsg = {this, &UILeafletMallCouponDetailPopUp::ErrorBuyCoupon};
  api.Request();
  Log::Info("쿠폰 구매요청 : " + std::to_string(_couponData.id));
}

void UILeafletMallCouponDetailPopUp::RequestEntryCoupon() {
  auto& api = GetApi<API::EntryCoupon>();
  api.RequestData().coupon_id = _couponData.id;
  api.CompleteMsg = {this, &UILeafletMallCouponDetailPopUp::CompleteEntryCoupon};
  api.Request();
  Log::Info("쿠폰 구매요청 : " + std::to_string(_couponData.id));
}

// A sold-out reply leaves the opener's lists and shows the server's words.
bool UILeafletMallCouponDetailPopUp::SoldOut(const ResponseBase& response, std::string_view word) {
  // The caller passes its own API's sold-out word. True means that the reply has been dealt with
  // and the caller must stop.
  if (response.result != word) return false;
  _parent(_couponData);
  ShowNoticeOnTop(response.result_text);
  return true;
}

void UILeafletMallCouponDetailPopUp::CompleteBuyCoupon(const API::BuyCouponResponse& response) {
  // Closed before the result is looked at, so a sold-out reply closes it as well.
  HidePopup<UIShopDetailPopUp>();
  // Returns before anything is recorded: a sold-out reply adds no coupon and leaves the month's
  // count and the points alone.
  if (SoldOut(response, API::BuyCoupon::SOLD_OUT_ERROR)) return;
  const auto player = PlayerInfo::GetInstnace();
  AddToCouponBox(response.coupon_data);
  player->MyInfo().monthly_buy_coupon_count += 1;
  // The balance is the server's figure, not the old one less the price, so it can't drift from the
  // server's.
  player->SetHaveLeafletPoint(response.my_leaflet_point);
  player->PurchaseCouponDic[_couponData.id] = response.coupon_data.monthlyRemainingQuantity;
  RequestMissionStatus();
  ShowNoticeOnTop(Format(BUY_SUCCESS_MESSAGE, response.coupon_data.title));
  // The opener's cell hears of the purchase after the player's data is updated, so code that it
  // runs sees the new balance and the new remaining count.
  _cell(response.coupon_data.monthlyRemainingQuantity);
  ShowPopup<UIInterstitialADPopUp>({.INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE::BUY_TYPE});
  Log::Info("쿠폰 구매성공 : " + response.buy_result);
}

void UILeafletMallCouponDetailPopUp::ErrorBuyCoupon(const std::string& error, const std::string& errorMsg) {
  // Any other error leaves the remaining count and the cell as they were.
  if (error != SERVER_ERROR) return;
  // This error is treated as nothing left of the coupon this month, in the player's data and in
  // the opener's cell alike.
  PlayerInfo::GetInstnace()->PurchaseCouponDic[_couponData.id] = 0;
  _cell(0);
  Log::Info("쿠폰 구매에러 : " + errorMsg);
}

void UILeafletMallCouponDetailPopUp::CompleteEntryCoupon(const API::EntryCouponResponse& response) {
  HidePopup<UIShopDetailPopUp>();
  if (SoldOut(response, API::EntryCoupon::SOLD_OUT_ERROR)) return;
  // The reply is handed on whole. Unlike a purchase, an entry changes neither the month's count
  // nor the remaining count here.
  PlayEntryReply(response);
  // While the raffle plays, the tutorial's close step waits hidden over the close button; the result brings it back.
  if (const auto tutorial = MallTutorial::Running()) {
    tutorial->SetSkipButton(false);
    tutorial->SetUIRectPos(_closeButton, MallTutorial::DETAIL_CLOSE_STEP);
    tutorial->SetTutorialStepUI(MallTutorial::DETAIL_CLOSE_STEP, false);
  }
}

}  // namespace Trovi
