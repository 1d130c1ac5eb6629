#include "startup/account/ui_change_password_popup.h"

#include "api/account.h"
#include "core/popup/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

void UIChangePasswordPopUp::Init() {
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIChangePasswordPopUp::Close);
  _originPasswordInputField = Child<InputField>(ORIGIN_PASSWORD_INPUT_FIELD);
  _passwordInputField = Child<InputField>(PASSWORD_INPUT_FIELD);
  _passwordConfirmInputField = Child<InputField>(PASSWORD_CONFIRM_INPUT_FIELD);
  Child<Button>(SEND_BTN)->OnClick.Add(this, &UIChangePasswordPopUp::Send);
}

void UIChangePasswordPopUp::Show() {
  UIPopupBase::Show();
  for (const auto& field : {_originPasswordInputField, _passwordInputField, _passwordConfirmInputField}) {
    field->SetText("");
  }
}

// Passwords go as typed, blanks and all; their rules are the server's.
void UIChangePasswordPopUp::Send() {
  const std::string origin = _originPasswordInputField->Text();
  const std::string password = _passwordInputField->Text();
  const std::string confirm = _passwordConfirmInputField->Text();
  if (origin.empty()) return ShowNoticeOnTop("패스워드를 입력해 주세요");
  if (origin == password) return ShowNoticeOnTop("변경할 비밀번호가 동일 합니다");
  if (password.empty() || confirm.empty()) return ShowNoticeOnTop("바꿀 비밀번호를 입력해 주세요");
  if (password != confirm) return ShowNoticeOnTop("비밀번호와 비밀번호 확인이 동일해야 합니다.");
  auto& api = GetApi<API::ModifyMember>();
  api.RequestData().passwd = origin;
  api.RequestData().new_passwd = password;
  api.RequestData().nickname.clear();
  api.Request();
}

}  // namespace Trovi
