#pragma once

#include <cstdint>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/callback.h"
#include "engine/base/per_run.h"
#include "records/coupon.h"
#include "records/tables/shop_tables.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

class UrlPicture;

// One coupon of the leaflet mall: bought at its buy price within the month's rights, or entered in its raffle at its
// entry price. The server decides; the reply is mirrored into the balance, the month's count, the coupon's stock and
// the coupon box.
class UILeafletMallCouponDetailPopUp final : public UIPopupBase {
 public:
  using CouponData = LeafletMallDataTable::CouponData;

  static constexpr const char* ITEM_TITLE_TEXT = "ItemTitle_Text";
  static constexpr const char* DAY_TEXT = "Day_Text";
  static constexpr const char* DETAIL_MESSAGE = "Msg_Text";
  static constexpr const char* ICON_IMG = "Icon_Img";
  static constexpr const char* CLOSE_BTN = "Close_Btn";
  static constexpr const char* ENTRY_TEXT = "Entry_Text";
  static constexpr const char* BUY_TEXT = "Buy_Text";
  static constexpr const char* BUY_BUTTON = "Buy_Btn";
  static constexpr const char* ENTRY_BUTTON = "Entry_Btn";
  static constexpr const char* PRICE_TEXT = "Price_Text";
  static constexpr const char* BUY = "구매하기";
  static constexpr const char* ENTRY = "응모하기";
  static constexpr const char* LP_ERROR = "TP가 부족 합니다.";
  static constexpr const char* SOLD_OUT_ERROR = "판매가 모두 완료된 상품입니다.\n품절된 상품은 매월 재입고됩니다.";
  static constexpr const char* MONTHLY_BUY_COUNT_ERROR =
      "구매권이 부족합니다.\n월간 구매횟수 증가 방법은 레벨업 시 증가시킬 수 있습니다.";
  static constexpr const char* BUY_CONFIRM_MESSAGE = "정말 구매하시겠습니까?\n(가격 : {0} <color=#FFD400>TP</color>)";
  static constexpr const char* ENTRY_CONFIRM_MESSAGE = "정말 응모하시겠습니까?\n(가격 : {0} <color=#FFD400>TP</color>)";
  static constexpr const char* BUY_SUCCESS_MESSAGE = "{0}\n 구매 성공!";
  static constexpr const char* SERVER_ERROR = "monthly_sold_out";  // the one error that zeroes the stock

  struct UILeafletMallCouponDetailPopUpParam : UIPopUpParameterBase {
    CouponData Data;
    std::string Texture;  // the picture's address, which the opener has loaded already or not
    bool EnableBuy = false;
    // The opener's, where it has them: the coupon sold out, and what is left of it after a purchase. Held as callbacks
    // bound to their owners, so that a reply which comes after the page or cell went touches nothing, and so that the
    // coupon list can take a sold-out coupon out of its own rows as the shop page does.
    Callback<void(const CouponData&)> Parent;
    Callback<void(uint32_t)> Cell;
  };
  static UILeafletMallCouponDetailPopUpParam& Param() { return PerRun<UILeafletMallCouponDetailPopUpParam>(); }
  // There is no SetTexture for openers whose picture arrives late: the popup's picture loads its own address.
  using ClickTutorialBackButton = void();
  // Raised by the close button, after the popup has closed; the back key raises nothing.
  static Event<ClickTutorialBackButton>& ClickTutorialBackButtonCallback();

  void Init() override;
  void Show(const UILeafletMallCouponDetailPopUpParam& parameter);

  void ClickBuyButton();
  void ClickEntryButton();
  void ClickCloseButton();

 private:
  // Moves the main tutorial on from step `idx`, while it runs.
  static void ResetTutorialUI(int idx);
  void ShowConfirmNotice(const char* message, void (UILeafletMallCouponDetailPopUp::*request)(), uint64_t price);
  void RequestBuyCoupon();
  void RequestEntryCoupon();
  void CompleteBuyCoupon(const API::BuyCouponResponse& response);
  void ErrorBuyCoupon(const std::string& error, const std::string& errorMsg);
  void CompleteEntryCoupon(const API::EntryCouponResponse& response);
  bool SoldOut(const ResponseBase& response, std::string_view word);

  CouponData _couponData;
  bool _enableBuy = false;
  Callback<void(const CouponData&)> _parent;  // the opener's callbacks, as the parameter's
  Callback<void(uint32_t)> _cell;
  Ref<UrlPicture> _iconImg;
  Ref<Text> _itemTitleText;
  Ref<Text> _dayText;
  Ref<Text> _detailMsg;
  Ref<Text> _entryButtonText;
  Ref<Text> _buyButtonText;
  Ref<Text> _priceText;
  Ref<SceneObject> _closeButton;
};

}  // namespace Trovi
