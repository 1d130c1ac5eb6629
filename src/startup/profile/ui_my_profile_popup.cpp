#include "startup/profile/ui_my_profile_popup.h"

#include <charconv>

#include "api/account.h"
#include "api/social.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/command/web_net_manager.h"
#include "net/images/url_picture.h"
#include "startup/account/ui_change_nickname_popup.h"
#include "startup/profile/ui_change_profile_popup.h"

namespace Trovi {

void UIMyProfilePopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMyProfilePopUp::OnClickBackBtn);
  Child<Button>("Profile_Btn")->OnClick.Add(this, &UIMyProfilePopUp::OnClickProfileBtn);
  Child<Button>("Nickname_Btn")->OnClick.Add(this, &UIMyProfilePopUp::OnClickNicknameBtn);
  Child<Button>("Introduce_Btn")->OnClick.Add(this, &UIMyProfilePopUp::OnClickIntroduceBtn);
  _profileIcon = Child<UrlPicture>("Profile_Img");
  _introduceInput = Child<InputField>("Introduce_Input");
  _autoLoginToggle = Child<Toggle>("AutoLogin_Toggle");
  _autoLoginToggle->OnValueChanged.Add(this, &UIMyProfilePopUp::ChangeAutoLoginToggle);
  _emailText = Child<Text>("Email_Text");
  _nicknameText = Child<Text>("Nickname_Text");
}

void UIMyProfilePopUp::Show() {
  UIPopupBase::Show();
  _autoLoginToggle->SetIsOn(GlobalConfig::GetInstance()->GetAutoLoginOption());
  _whileShown.End();
  _whileShown.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIMyProfilePopUp::UpdateUserInfoUI);
  UpdateProfileUI();
  LoadUserProfile();
}

void UIMyProfilePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
  _profileIcon->Clear();
}

void UIMyProfilePopUp::UpdateProfileUI() {
  const auto player = PlayerInfo::GetInstnace();
  _profileIcon->SetUrl(player->_s_profileImageUrl());
  _emailText->SetPlainText(player->_s_id());
  _nicknameText->SetPlainText(player->_s_userName());
}

// A new picture is in the image cache before the record names it, so it shows without a download.
void UIMyProfilePopUp::UpdateUserInfoUI() { _profileIcon->SetUrl(PlayerInfo::GetInstnace()->_s_profileImageUrl()); }

void UIMyProfilePopUp::LoadUserProfile() {
  const std::string& number = PlayerInfo::GetInstnace()->_s_no();
  uint64_t memberNumber = 0;
  std::from_chars(number.data(), number.data() + number.size(), memberNumber);
  auto& api = GetApi<API::UsersProfile>();
  api.RequestData().mb_no = memberNumber;
  api.CompleteMsg = {this, &UIMyProfilePopUp::CompleteUsersProfile};
  api.Request();
}

// The present introduction is shown only as the placeholder; the field itself stays for a new one.
void UIMyProfilePopUp::CompleteUsersProfile(const API::UsersProfileResponse& reply) {
  PlayerInfo::GetInstnace()->SetMyIntroduce(reply.mb_profile);
  if (!reply.mb_profile.empty()) _introduce = reply.mb_profile;
  ShowIntroduction(reply.mb_profile);
}

void UIMyProfilePopUp::ShowIntroduction(const std::string& text) {
  _introduceInput->SetPlaceholder(text.empty() ? NO_INTRODUCTION : text);
}

void UIMyProfilePopUp::OnClickBackBtn() { HidePopup<UIMyProfilePopUp>(); }

void UIMyProfilePopUp::OnClickProfileBtn() {
  UIChangeProfilePopUp::Param().URL = PlayerInfo::GetInstnace()->_s_profileImageUrl();
  ShowPopup<UIChangeProfilePopUp>(UIChangeProfilePopUp::Param());
}

void UIMyProfilePopUp::OnClickNicknameBtn() {
  UIChangeNickNamePopUp::Param().parent = this;
  ShowPopup<UIChangeNickNamePopUp>(UIChangeNickNamePopUp::Param());
}

void UIMyProfilePopUp::OnClickIntroduceBtn() {
  const std::string text = _introduceInput->Text();
  if (text.empty() || text == _introduce) return;
  _sentIntroduction = text;
  auto& api = GetApi<API::SetMemberProfile>();
  api.RequestData().profile_img.clear();
  api.RequestData().profile = text;
  api.CompleteMsg = {this, &UIMyProfilePopUp::CompleteChangeMyIntorduce};
  api.Request();
}

// What was saved becomes the text to compare with: comparing with the text loaded at opening would silently drop a
// change back to that text. The text kept is the one sent, not the field's: keys typed while the request was out
// would be recorded as saved although the server never had them.
void UIMyProfilePopUp::CompleteChangeMyIntorduce() {
  ShowNoticeOnTop("자기소개 변경 완료");
  PlayerInfo::GetInstnace()->SetMyIntroduce(_sentIntroduction);
  _introduce = _sentIntroduction;
  ShowIntroduction(_sentIntroduction);
  _introduceInput->SetText("");
}

void UIMyProfilePopUp::ChangeAutoLoginToggle(bool on) { GlobalConfig::GetInstance()->SetAutoLoginOption(on); }

}  // namespace Trovi
