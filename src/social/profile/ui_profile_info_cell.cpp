/*
 * Binds a row to a profile popup and leads from its buttons to other popups and pages. Awake wires
 * the buttons; SetData then runs at each binding and stores the popup and the member first,
 * because the panel, the switches and the follow lists read them. From then on the counts follow
 * the popup's ChangeFollowCountCallback, while the switches report to the popup, which changes the
 * tab.
 */
#include "social/profile/ui_profile_info_cell.h"

#include <string>

#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/shell/ui_main_page_manager.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/coupons/ui_coupon_page.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "wallet/staking/ui_staking_main_popup.h"

namespace Trovi {

void UIProfileInfoCell::Awake() {
  UIBase::Awake();
  Child<Button>("Staking_Btn")->OnClick.Add([] { ShowPopup<UIStakingMainPopUp>(); });
  Child<Button>("QrbBarcode_Btn")->OnClick.Add(this, &UIProfileInfoCell::ShowQrbBarcode);
  Child<Button>("LpHistory_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("CouponPiece_Btn")->OnClick.Add(this, &UIProfileInfoCell::ShowCouponPiece);
  Child<Button>("Coupon_Btn")->OnClick.Add(this, &UIProfileInfoCell::ShowCouponInventory);
  Child<Button>("Follower_Btn")->OnClick.Add(this, &UIProfileInfoCell::ShowFollower);
  Child<Button>("Following_Btn")->OnClick.Add(this, &UIProfileInfoCell::ShowFollowing);
}

void UIProfileInfoCell::SetData(Ref<UIProfilePopUp> parent, UIProfilePopUp::UserType userType, uint64_t userNumber) {
  _parent = std::move(parent);
  _userType = userType;
  _userNumber = userNumber;
  SetPanel();
  SetToggleState();
  // Ending the earlier subscription keeps a row that is bound again from hearing one change twice,
  // or from showing the counts of a popup it no longer belongs to.
  _counts.End();
  _counts.Add(_parent->ChangeFollowCountCallback, this, &UIProfileInfoCell::SetFollowCount);
  // The reply may have come before this row was bound, and its event is not repeated, so the
  // stored counts are shown at once. Without a stored reply the texts wait for the event.
  if (const auto& profile = _parent->UserProfileResponse()) {
    SetFollowCount(profile->mb_follower_cnt, profile->mb_following_cnt);
  }
}

void UIProfileInfoCell::SetPanel() {
  // Set both ways, since the same row may be bound to the own profile first and to another
  // member's later.
  Child("MyInfoShortcut_Panel")->SetActive(_userType == UIProfilePopUp::UserType::MySelf);
}

// The switches show the popup's tab without calling anything; then the popup listens to them again.
void UIProfileInfoCell::SetToggleState() {
  const auto uploaded = Child<Toggle>("UploadedVideo_Toggle");
  const auto liked = Child<Toggle>("LikeVideo_Toggle");
  // InitToggle adds a handler at each binding. Without the clearing they would pile up, and after
  // three bindings one tap would call ChangeToggle three times.
  uploaded->OnValueChanged.Clear();
  liked->OnValueChanged.Clear();
  const bool showsUploaded = _parent->CurVideoScrollerType() == UIProfilePopUp::VideoScrollerType::Uploaded;
  uploaded->SetIsOnWithoutNotify(showsUploaded);
  liked->SetIsOnWithoutNotify(!showsUploaded);
  _parent->InitToggle(uploaded, liked);
}

void UIProfileInfoCell::SetFollowCount(uint64_t follower, uint64_t following) {
  // Written without grouping: 12500 followers show as 12500.
  Child<Text>("FollowerCount_Text")->SetPlainText(std::to_string(follower));
  Child<Text>("FollowingCount_Text")->SetPlainText(std::to_string(following));
}

void UIProfileInfoCell::ShowFollower() { ShowFollowList(UIFollowNFollowingPopUp::FOLLOWER_TYPE); }
void UIProfileInfoCell::ShowFollowing() { ShowFollowList(UIFollowNFollowingPopUp::FOLLOWING_TYPE); }

void UIProfileInfoCell::ShowFollowList(int dataType) {
  UIFollowNFollowingPopUp::Open(_userNumber, _userType, dataType);
}

void UIProfileInfoCell::ShowQrbBarcode() {
  // The popup closes even when there is no page manager; then just the page change is left out.
  HidePopup<UIProfilePopUp>();
  if (const auto pages = UIMainPageManager::Instance()) {
    pages->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE);
    pages->ChangePage(PAGE_TYPE::QRB_PAY_TYPE);
  }
}

void UIProfileInfoCell::ShowCouponPiece() { ShowCoupons(false); }
void UIProfileInfoCell::ShowCouponInventory() { ShowCoupons(true); }

// The main pages take the coupon tab to the community page, once, and stay where they are; the coupon page, were it
// entered, would open on the member's own coupons or on the pieces.
void UIProfileInfoCell::ShowCoupons(bool inventory) {
  HidePopup<UIProfilePopUp>();
  UICouponPage::ChooseCouponTab(inventory);
}

}  // namespace Trovi
