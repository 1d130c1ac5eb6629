#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "records/advert.h"
#include "records/coupon.h"
#include "records/tables/shop_tables.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class UILeafletMallCouponListPopUp;
class UrlPicture;

// A detail popup with one action: a coupon of the leaflet mall bought or entered at once, or an advertiser's offer.
class UIShopDetailPopUp final : public UIPopupBase {
 public:
  enum class SHOP_SUB_STATE { LEAFLET_MALL_TYPE, AD_TYPE, MAX_TYPE };
  enum class POPUP_TYPE { BUY_TYPE, APPLYING_TYPE, AD_PRATICIPATION_TYPE, MAX_TYPE };
  using CouponData = LeafletMallDataTable::CouponData;
  using ADData = API::GetMyAdListResponse::ADData;

  static constexpr const char* TITLE_TEXT = "Title_Text";
  static constexpr const char* CLOSE_BTN = "Close_Btn";
  static constexpr const char* ITEM_TITLE_TEXT = "ItemTitle_Text";
  static constexpr const char* DAY_TEXT = "Day_Text";
  static constexpr const char* LP_TEXT = "LP_Text";
  static constexpr const char* BUY_BTN = "Buy_Btn";
  static constexpr const char* SCROLL_VIEW = "Scroll_View";
  static constexpr const char* ICON_IMG = "Icon_Img";

  static constexpr std::array<const char*, 3> _typeTextArray{"구매하기", "응모하기", "참여하기"};

  struct UIShopDetailPopUpParam : UIPopUpParameterBase {
    POPUP_TYPE PopUpType = POPUP_TYPE::BUY_TYPE;
    Ref<UILeafletMallCouponListPopUp> Parent;
    std::variant<CouponData, ADData> Data;
    // The picture's address: its picture fetches it and shows it when it comes, so a picture that arrives after the
    // popup opened needs no further call, and one meant for another address never shows.
    std::string Texture;
  };
  static UIShopDetailPopUpParam& Param() { return PerRun<UIShopDetailPopUpParam>(); }

  // What the popup does in one of its two modes.
  class ShopSubState : public Tracked {
   public:
    explicit ShopSubState(UIShopDetailPopUp& popup) : _uIShopDetailPopUp(&popup) {}
    virtual ~ShopSubState() = default;
    virtual void SetData(const UIShopDetailPopUpParam& parameter);
    virtual void ClickBuyButton() {}

   protected:
    Ref<UIShopDetailPopUp> _uIShopDetailPopUp;
    POPUP_TYPE _curPopUpType = POPUP_TYPE::BUY_TYPE;
    Ref<UILeafletMallCouponListPopUp> _parent;
  };

  void Init() override;
  void Show(const UIShopDetailPopUpParam& parameter);
  void ClickBuyButton();
  void CloseClick() { Close(); }
  // There is no SetTexture for a picture that arrives late: the popup's picture loads its own address.

 private:
  friend class LeafletMallSubState;
  friend class ADSubState;

  Ref<Text> _title;
  Ref<Text> _itemTitleText;
  Ref<Text> _dayText;
  Ref<Text> _lpCountText;
  Ref<Button> _buyText;  // the action button, labelled with what it does
  Ref<Text> _entryText;
  Ref<UrlPicture> _iconImg;
  Ref<Text> _detailMsg;
  std::array<std::unique_ptr<ShopSubState>, static_cast<size_t>(SHOP_SUB_STATE::MAX_TYPE)> _shopStateArray;
  ShopSubState* _curShopState = nullptr;
};

}  // namespace Trovi
