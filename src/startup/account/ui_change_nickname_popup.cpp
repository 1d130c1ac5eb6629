#include "startup/account/ui_change_nickname_popup.h"

#include "api/account.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "net/command/web_net_manager.h"
#include "startup/profile/ui_my_profile_popup.h"

namespace Trovi {

void UIChangeNickNamePopUp::Init() {
  _inputField = Child<InputField>(INPUT_FIELD);
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIChangeNickNamePopUp::Close);
  Child<Button>(SEND_BTN)->OnClick.Add(this, &UIChangeNickNamePopUp::Send);
}

void UIChangeNickNamePopUp::Show(const UIChangeNickNamePopUpParam& parameter) {
  UIPopupBase::Show();
  _parent = parameter.parent.As<UIMyProfilePopUp>();
}

void UIChangeNickNamePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  if (_parent) _parent->UpdateProfileUI();
  Param().parent = nullptr;
}

// Sent as typed: blanks around a nickname are the server's to judge.
void UIChangeNickNamePopUp::Send() {
  const std::string nickname = _inputField->Text();
  if (nickname.empty()) return ShowNoticeOnTop("바꿀 닉네임을 입력해 주세요.");
  if (nickname == PlayerInfo::GetInstnace()->_s_userName()) return ShowNoticeOnTop("기존 닉네임과 동일 합니다.");
  auto& api = GetApi<API::ModifyMember>();
  // The shared record still holds the passwords of an earlier change, which would otherwise go out again, needlessly,
  // with every nickname.
  api.RequestData().passwd.clear();
  api.RequestData().new_passwd.clear();
  api.RequestData().nickname = nickname;
  api.Request();
}

}  // namespace Trovi
