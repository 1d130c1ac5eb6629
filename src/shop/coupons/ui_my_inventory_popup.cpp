/*
 * Lists the coupons held in SharedGame().MyInventoryCouponList and lets the member use one. The
 * recycling list asks the popup for a count, a height and a cell; SetData fills the cell, while
 * its logo is loaded and dropped through visibility events. A press on a row opens the use popup,
 * whose OnUsed event comes back to UseCoupon, which marks the coupon and reloads. The popup keeps
 * no copy of the list, so the marking has to come before the reload.
 */
#include "shop/coupons/ui_my_inventory_popup.h"

#include "api/game_actions.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/coupons/coupon_tabs.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"
#include "startup/profile/my_info_base.h"

namespace Trovi {

namespace {

const std::string kButtonSheet = PathManager::UI_ATLAS_NEW_PATH + "UICouponPage/UICouponPage";

}  // namespace

void UIMyInventoryCell::Awake() {
  UIBase::Awake();
  _untilDate = Child<Text>("UntilDate_Text");
  _couponTitle = Child<Text>("CouponTitle_Text");
  _issueNFinishText = Child<Text>("IssueNFinish_Text");
  _issueNFinishBtn = Child<Button>("IssueNFinish_Btn");
  _issueNFinishBtnImg = Child<Image>("IssueNFinish_Img");
  _buttonSprites = {SpriteLoaderManager::GetSprite(kButtonSheet, ".png", "btn_box1"),
                    SpriteLoaderManager::GetSprite(kButtonSheet, ".png", "btn_box2")};
  _logoTexture = Child<UrlPicture>("Logo_RawImg");
  _issueNFinishBtn->OnClick.Add(this, &UIMyInventoryCell::OnClickIssueNFinishBtn);
  _logoTexture->OnLoaded.Add(this,
                             [this](const TexturePtr& /*logo*/) { Child<RawImage>("Logo_RawImg")->SetGrey(false); });
}

// The same coupon again changes nothing.
void UIMyInventoryCell::SetData(const API::CouponData& couponData, Ref<CouponInventory> parent, int idx) {
  // _idx starts at -1, so a new cell takes its first row. The used flag is part of the test
  // because a coupon can keep its index and id when it is used, and the button must still change.
  if (idx == _idx && couponData.id == _couponData.id && couponData.used == _couponData.used) return;
  _couponData = couponData;
  _parent = std::move(parent);
  _idx = idx;
  _untilDate->SetPlainText(couponData.untilDate);
  _couponTitle->SetPlainText(couponData.title);
  SetButton();
}

void UIMyInventoryCell::SetVisible(bool visible) {
  if (!visible) {
    _logoTexture->Clear();
    return;
  }
  _logoTexture->SetUrl(_couponData.img);
  Child<RawImage>("Logo_RawImg")->SetGrey(!_logoTexture->GetTexture());
  SetButton();
}

void UIMyInventoryCell::SetButton() {
  // Just the exact text N counts as unused; an empty or other value gives a disabled button with
  // the finished text.
  const bool unused = _couponData.used == "N";
  _issueNFinishBtn->SetInteractable(unused);
  _issueNFinishText->SetPlainText(unused ? ISSUE_TEXT : FINISHED_TEXT);
  _issueNFinishBtnImg->SetSprite(_buttonSprites[unused ? 0 : 1]);
}

// The row opens the coupon use popup, which tells this list when the coupon was issued.
void UIMyInventoryCell::OnClickIssueNFinishBtn() {
  auto& param = UIMyInventoryCouponUsingPopUp::Param();
  // Param() hands back a reference to a kept object, so it is emptied first and nothing of the
  // coupon opened before carries over.
  param = {};
  param.Img = _couponData.img;
  param.Title = _couponData.title;
  param.UntilDate = _couponData.untilDate;
  param.CouponCode = _couponData.couponCode;
  param.CouponIdx = _idx;
  param.Parent = _parent;
  const auto popup = ShowPopup<UIMyInventoryCouponUsingPopUp>(param);
  const auto list = FindOpenPopup<UIMyInventoryPopUp>();
  if (popup && list) popup->OnUsed.Add(list, &UIMyInventoryPopUp::UseCoupon);
}

// Defined here, where MyInfoBase is a complete type: the header just declares it, and the
// unique_ptr needs the full type to delete it.
UIMyInventoryPopUp::UIMyInventoryPopUp() = default;
UIMyInventoryPopUp::~UIMyInventoryPopUp() = default;

void UIMyInventoryPopUp::Init() {
  _scroller = Child<RecyclingList>("Scroller");
  _cellView = PathManager::UI_POPUP_PATH + "UIMyInventoryCell/UIMyInventoryCell";
  _cellViewHeight = RecyclingList::TemplateSize(_cellView).y;
  _scroller->SetSource(this);
  // A view can be null or lack a UIMyInventoryCell, and such a row is passed over.
  _visibility.Add(_scroller->OnCellVisibilityChanged, this, [](Ref<Component> view, int /*dataIndex*/, bool visible) {
    if (const auto cell = view ? view->Object()->GetComponent<UIMyInventoryCell>() : nullptr) cell->SetVisible(visible);
  });
  _emptyTextObj = Child("Empty_Obj");
  _myInfo = std::make_unique<MyInfoBase>(Child("MyInfo"));
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIMyInventoryPopUp::Close);
}

void UIMyInventoryPopUp::Show() {
  UIPopupBase::Show();
  _myInfo->InitMyInfo();
  // Paired with the removal in HIde, so that no change of the player's values reaches the summary
  // after DeinitMyInfo.
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIMyInventoryPopUp::UpdateMyInfo);
  Reload();
}

void UIMyInventoryPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Remove(this, &UIMyInventoryPopUp::UpdateMyInfo);
  _myInfo->DeinitMyInfo();
}

void UIMyInventoryPopUp::Update() { _myInfo->UpdateBattery(); }

void UIMyInventoryPopUp::UpdateMyInfo() { _myInfo->UpdateMyInfo(); }

void UIMyInventoryPopUp::Reload() {
  _scroller->Reload();
  // UseCoupon comes through here too, so the list returns to its first row after a coupon is used.
  _scroller->JumpTo(0);
  _emptyTextObj->SetActive(SharedGame().MyInventoryCouponList.empty());
}

void UIMyInventoryPopUp::UseCoupon(int idx) {
  MarkInventoryCouponUsed(idx);
  Reload();
}

int UIMyInventoryPopUp::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(SharedGame().MyInventoryCouponList.size());
}

float UIMyInventoryPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellViewHeight; }

Ref<Component> UIMyInventoryPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIMyInventoryCell>(_cellView);
  // No coupon-page tab stands behind this list: the use popup tells it of an issue itself.
  cell->SetData(SharedGame().MyInventoryCouponList.at(dataIndex), nullptr, dataIndex);
  return cell;
}

}  // namespace Trovi
