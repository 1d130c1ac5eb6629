#include "shop/mall/ui_shop_detail_popup.h"

#include "api/coupon.h"
#include "api/game_actions.h"
#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/mall/mall_replies.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"

namespace Trovi {

using POPUP_TYPE = UIShopDetailPopUp::POPUP_TYPE;
using SHOP_SUB_STATE = UIShopDetailPopUp::SHOP_SUB_STATE;

namespace {

size_t Slot(SHOP_SUB_STATE mode) { return static_cast<size_t>(mode); }

}  // namespace

// A coupon, bought or entered without a confirmation. The server alone weighs the month's rights and the stock.
class LeafletMallSubState final : public UIShopDetailPopUp::ShopSubState {
 public:
  static constexpr const char* LP_ERROR = "LP가 부족 합니다.";
  static constexpr const char* BUY_SUCCESS_MESSAGE = "{0}\n 구매 성공!";

  using ShopSubState::ShopSubState;

  void SetData(const UIShopDetailPopUp::UIShopDetailPopUpParam& parameter) override;
  void ClickBuyButton() override;

 private:
  void CompleteBuyCoupon(const API::BuyCouponResponse& response);
  void CompleteEntryCoupon(const API::EntryCouponResponse& response);
  void RemoveFromParent();

  UIShopDetailPopUp::CouponData _couponData;
};

// An advertiser's offer, shown only; its button does nothing.
class ADSubState final : public UIShopDetailPopUp::ShopSubState {
 public:
  using ShopSubState::ShopSubState;
  void SetData(const UIShopDetailPopUp::UIShopDetailPopUpParam& parameter) override;
};

void UIShopDetailPopUp::ShopSubState::SetData(const UIShopDetailPopUpParam& parameter) {
  _curPopUpType = parameter.PopUpType;
  _parent = parameter.Parent;
}

void UIShopDetailPopUp::Init() {
  _title = Child<Text>(TITLE_TEXT);
  _itemTitleText = Child<Text>(ITEM_TITLE_TEXT);
  _dayText = Child<Text>(DAY_TEXT);
  _lpCountText = Child<Text>(LP_TEXT);
  _iconImg = Child<UrlPicture>(ICON_IMG);
  // The scroll view's content takes the laid-out height of the detail text by itself.
  _detailMsg = Child(SCROLL_VIEW)->Child<Text>("Detail_Text");
  _entryText = Child<Text>("Entry_Text");
  _buyText = Child<Button>(BUY_BTN);
  _buyText->OnClick.Add(this, &UIShopDetailPopUp::ClickBuyButton);
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIShopDetailPopUp::CloseClick);
  _shopStateArray[Slot(SHOP_SUB_STATE::LEAFLET_MALL_TYPE)] = std::make_unique<LeafletMallSubState>(*this);
  _shopStateArray[Slot(SHOP_SUB_STATE::AD_TYPE)] = std::make_unique<ADSubState>(*this);
}

void UIShopDetailPopUp::Show(const UIShopDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  const auto type = static_cast<size_t>(parameter.PopUpType);
  // A type past the three titles would read past their table: the popup shows as it was, its button as it did.
  if (type >= _typeTextArray.size()) return;
  _buyText->SetLabel(_typeTextArray[type]);
  _title->SetPlainText(_typeTextArray[type]);
  // A record of the other kind would be misread as this type's: the popup keeps its last mode instead.
  const bool advert = parameter.PopUpType == POPUP_TYPE::AD_PRATICIPATION_TYPE;
  if (advert != std::holds_alternative<ADData>(parameter.Data)) return;
  _curShopState = _shopStateArray[Slot(advert ? SHOP_SUB_STATE::AD_TYPE : SHOP_SUB_STATE::LEAFLET_MALL_TYPE)].get();
  _curShopState->SetData(parameter);
}

void UIShopDetailPopUp::ClickBuyButton() {
  if (_curShopState) _curShopState->ClickBuyButton();
}

// In the entry type the button names the raffle entry and its price: labelled with the buy price, it misstated what
// a press spends.
void LeafletMallSubState::SetData(const UIShopDetailPopUp::UIShopDetailPopUpParam& parameter) {
  ShopSubState::SetData(parameter);
  _couponData = std::get<UIShopDetailPopUp::CouponData>(parameter.Data);
  auto& popup = *_uIShopDetailPopUp;
  const bool entry = _curPopUpType == POPUP_TYPE::APPLYING_TYPE;
  popup._itemTitleText->SetPlainText(_couponData.title);
  popup._dayText->SetPlainText(_couponData.untilDate);
  popup._lpCountText->SetPlainText(
      Format("{0:#,###}", entry ? _couponData.entryLeafletPoint : _couponData.buyLeafletPoint));
  popup._detailMsg->SetPlainText(_couponData.saleMsg);
  // Without a picture given, the coupon's own picture shows once it comes, as a late one for that address would.
  popup._iconImg->SetUrl(parameter.Texture.empty() ? _couponData.img : parameter.Texture);
  popup._buyText->SetLabel(entry ? Format("응모하기 {0}", _couponData.entryLeafletPoint)
                                 : Format("구매하기 {0}", _couponData.buyLeafletPoint));
  popup._entryText->SetPlainText(Format("응모하기 {0}", _couponData.entryLeafletPoint));
  popup._entryText->Object()->SetActive(true);
}

void LeafletMallSubState::ClickBuyButton() {
  const uint64_t balance = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  if (_curPopUpType == POPUP_TYPE::APPLYING_TYPE) {
    if (balance < _couponData.entryLeafletPoint) return ShowNoticeOnTop(LP_ERROR);
    auto& api = GetApi<API::EntryCoupon>();
    api.RequestData().coupon_id = _couponData.id;
    api.CompleteMsg = {this, &LeafletMallSubState::CompleteEntryCoupon};
    return api.Request();
  }
  if (balance < _couponData.buyLeafletPoint) return ShowNoticeOnTop(LP_ERROR);
  auto& api = GetApi<API::BuyCoupon>();
  api.RequestData().coupon_id = _couponData.id;
  api.CompleteMsg = {this, &LeafletMallSubState::CompleteBuyCoupon};
  api.Request();
}

void LeafletMallSubState::RemoveFromParent() {
  if (_parent) _parent->RemoveCoupon(_couponData);
}

void LeafletMallSubState::CompleteBuyCoupon(const API::BuyCouponResponse& response) {
  _uIShopDetailPopUp->Close();
  if (response.result == API::BuyCoupon::SOLD_OUT_ERROR) {
    RemoveFromParent();
    return ShowNoticeOnTop(response.result_text);
  }
  AddToCouponBox(response.coupon_data);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(response.my_leaflet_point);
  RequestMissionStatus();
  ShowNoticeOnTop(Format(BUY_SUCCESS_MESSAGE, response.coupon_data.title));
}

void LeafletMallSubState::CompleteEntryCoupon(const API::EntryCouponResponse& response) {
  _uIShopDetailPopUp->Close();
  if (response.result == API::EntryCoupon::SOLD_OUT_ERROR) {
    RemoveFromParent();
    return ShowNoticeOnTop(response.result_text);
  }
  PlayEntryReply(response);
}

void ADSubState::SetData(const UIShopDetailPopUp::UIShopDetailPopUpParam& parameter) {
  ShopSubState::SetData(parameter);
  const auto& advert = std::get<UIShopDetailPopUp::ADData>(parameter.Data);
  auto& popup = *_uIShopDetailPopUp;
  popup._itemTitleText->SetPlainText(advert.title);
  popup._dayText->SetPlainText(advert.ad_date);
  popup._lpCountText->SetPlainText(Format("{0:#,###}", advert.price));
  popup._detailMsg->SetPlainText(advert.description);
  popup._iconImg->SetUrl(parameter.Texture);
  // An advert has no entry price: the label would go on naming the last coupon's.
  popup._entryText->Object()->SetActive(false);
}

}  // namespace Trovi
