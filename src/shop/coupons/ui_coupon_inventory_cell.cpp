/*
 * Fills one row of the member's coupon list and opens the popup for using that coupon. Awake looks
 * up the row's children and button sprites once; SetData then copies a coupon into the row and
 * settles its button. The picture is handled apart from the texts, through SetCouponTexture and
 * ReleaseDownload, so SetData must come before SetCouponTexture, which reads the stored coupon.
 */
#include "shop/coupons/ui_coupon_inventory_cell.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/coupons/coupon_tabs.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"

namespace Trovi {
namespace {

const std::string kButtonSheet = PathManager::UI_ATLAS_NEW_PATH + "UICouponPage/UICouponPage";

}  // namespace

void UICouponInventoryCell::Awake() {
  UIBase::Awake();
  _itemRawImg = Child<UrlPicture>("Item_RawImg");
  _itemTitleText = Child<Text>("ItemTitle_Text");
  _itemPeriodText = Child<Text>("ItemPeriod_Text");
  _couponGetBtn = Child<Button>("CouponGet_Btn");
  _couponGetImg = Child<Image>("CouponGet_Img");
  // Panels and sprites share the GetButtonType value as their index, which lets SetCouponGetButton
  // pick both with one number.
  for (const GetButtonType type : {GetButtonType::Active, GetButtonType::Inactive}) {
    const bool active = type == GetButtonType::Active;
    _getCouponButtonPanelArray[static_cast<size_t>(type)] =
        Child(active ? GET_BUTTON_ACTIVE_PANEL : GET_BUTTON_INACTIVE_PANEL);
    _getCouponButtonSpriteArray[static_cast<size_t>(type)] =
        SpriteLoaderManager::GetSprite(kButtonSheet, ".png", active ? "btn_box1" : "btn_box2");
  }
  _couponGetBtn->OnClick.Add(this, &UICouponInventoryCell::ClickCouponGetButton);
}

void UICouponInventoryCell::SetData(const API::CouponData& couponData, CouponInventory& parent, int dataIdx) {
  _couponData = couponData;
  _parent = Ref<CouponInventory>(&parent);
  _dataIdx = dataIdx;
  _itemPeriodText->SetPlainText(couponData.untilDate);
  _itemTitleText->SetPlainText(couponData.title);
  SetCouponGetButton();
}

void UICouponInventoryCell::SetCouponTexture() { _itemRawImg->SetUrl(_couponData.img); }

void UICouponInventoryCell::ReleaseDownload() { _itemRawImg->Clear(); }

void UICouponInventoryCell::SetCouponGetButton() {
  // Only the exact mark "N" counts as unused. It gives index 0: the active panel shows, the
  // inactive one hides, btn_box1 is set and the button takes clicks. Any other value, even an
  // empty one, gives index 1 and a button that ignores clicks.
  const bool unused = _couponData.used == COUPON_NO_USE;
  const auto shown = static_cast<size_t>(unused ? GetButtonType::Active : GetButtonType::Inactive);
  for (size_t i = 0; i < _getCouponButtonPanelArray.size(); ++i) _getCouponButtonPanelArray[i]->SetActive(i == shown);
  _couponGetImg->SetSprite(_getCouponButtonSpriteArray[shown]);
  _couponGetBtn->SetInteractable(unused);
}

void UICouponInventoryCell::ClickCouponGetButton() {
  auto& param = UIMyInventoryCouponUsingPopUp::Param();
  param.Img = _couponData.img;
  param.Title = _couponData.title;
  param.UntilDate = _couponData.untilDate;
  param.CouponCode = _couponData.couponCode;
  // The row's index goes along with the owning tab, so the popup knows which entry it was opened
  // for.
  param.CouponIdx = _dataIdx;
  param.Parent = _parent;
  ShowPopup<UIMyInventoryCouponUsingPopUp>(param);
}

}  // namespace Trovi
