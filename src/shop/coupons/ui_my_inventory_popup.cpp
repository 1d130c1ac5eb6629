#include "shop/coupons/ui_my_inventory_popup.h"

#include "api/game_actions.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/coupons/coupon_tabs.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"
#include "startup/profile/my_info_base.h"

namespace Trovi {

void UIMyInventoryCell::Awake() {
  UIBase::Awake();
  _untilDate = Child<Text>("UntilDate_Text");
  _couponTitle = Child<Text>("CouponTitle_Text");
  _issueNFinishBtn = Child<Button>("IssueNFinish_Btn");
  _logoTexture = Child<UrlPicture>("Logo_RawImg");
  _issueNFinishBtn->OnClick.Add(this, &UIMyInventoryCell::OnClickIssueNFinishBtn);
  _logoTexture->OnLoaded.Add(this, [this](const TexturePtr& logo) { Child<RawImage>("Logo_RawImg")->SetGrey(!logo); });
}

// The same coupon again changes nothing. The logo is grey until it is there.
void UIMyInventoryCell::SetData(const API::CouponData& couponData, int idx) {
  if (idx == _idx && couponData.id == _couponData.id && couponData.used == _couponData.used) return;
  _couponData = couponData;
  _idx = idx;
  _untilDate->SetPlainText(couponData.untilDate);
  _couponTitle->SetPlainText(couponData.title);
  const bool unused = couponData.used == "N";
  _issueNFinishBtn->SetInteractable(unused);
  _issueNFinishBtn->Object()->Set("text", unused ? ISSUE_TEXT : FINISHED_TEXT);
  _logoTexture->SetUrl(couponData.img);
  Child<RawImage>("Logo_RawImg")->SetGrey(!_logoTexture->GetTexture());
}

// The row opens the coupon use popup, which tells this list when the coupon was issued.
void UIMyInventoryCell::OnClickIssueNFinishBtn() {
  auto& param = UIMyInventoryCouponUsingPopUp::Param();
  param = {};
  param.Img = _couponData.img;
  param.Title = _couponData.title;
  param.UntilDate = _couponData.untilDate;
  param.CouponCode = _couponData.couponCode;
  param.CouponIdx = _idx;
  const auto popup = ShowPopup<UIMyInventoryCouponUsingPopUp>(param);
  const auto list = FindOpenPopup<UIMyInventoryPopUp>();
  if (popup && list) popup->OnUsed.Add(list, &UIMyInventoryPopUp::UseCoupon);
}

UIMyInventoryPopUp::UIMyInventoryPopUp() = default;
UIMyInventoryPopUp::~UIMyInventoryPopUp() = default;

void UIMyInventoryPopUp::Init() {
  _scroller = Child<RecyclingList>("Scroller");
  _cellView = PathManager::UI_POPUP_PATH + "UIMyInventoryCell/UIMyInventoryCell";
  _cellViewHeight = RecyclingList::TemplateSize(_cellView).y;
  _scroller->SetSource(this);
  _emptyTextObj = Child("Empty_Obj");
  _myInfo = std::make_unique<MyInfoBase>(Child("MyInfo"));
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIMyInventoryPopUp::Close);
}

void UIMyInventoryPopUp::Show() {
  UIPopupBase::Show();
  _myInfo->InitMyInfo();
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIMyInventoryPopUp::UpdateMyInfo);
  Reload();
}

void UIMyInventoryPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Remove(this, &UIMyInventoryPopUp::UpdateMyInfo);
}

void UIMyInventoryPopUp::Update() { _myInfo->UpdateBattery(); }

void UIMyInventoryPopUp::UpdateMyInfo() { _myInfo->UpdateMyInfo(); }

void UIMyInventoryPopUp::Reload() {
  _scroller->Reload();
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
  cell->SetData(SharedGame().MyInventoryCouponList.at(dataIndex), dataIndex);
  return cell;
}

}  // namespace Trovi
