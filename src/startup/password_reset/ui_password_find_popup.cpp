#include "startup/password_reset/ui_password_find_popup.h"

#include "api/account.h"
#include "core/popup/notices.h"
#include "core/util/util.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "startup/account_rules.h"

namespace Trovi {

using enum UIPasswordFindPopUp::LAYER_TYPE;

void UIPasswordFindPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIPasswordFindPopUp::Close);
  Layer(PHONE_NUMBER_TYPE)->Child<Button>("Send_Btn")->OnClick.Add(this, &UIPasswordFindPopUp::SendPhoneNumber);
  Layer(CERTIRY_TYPE)->Child<Button>("Send_Btn")->OnClick.Add(this, &UIPasswordFindPopUp::SendCode);
  Layer(PASSWORD_TYPE)->Child<Button>("Send_Btn")->OnClick.Add(this, &UIPasswordFindPopUp::SendPassword);
}

// No fixed order over the video service's login page: the popups' band already lies above it, and a fixed order
// would draw this popup over its own notices.
void UIPasswordFindPopUp::Show() {
  UIPopupBase::Show();
  ChangeLayer(PHONE_NUMBER_TYPE);
}

Ref<SceneObject> UIPasswordFindPopUp::Layer(LAYER_TYPE layer) const {
  return Child(Format("Layer_{0}", static_cast<int>(layer) + 1));
}

std::string UIPasswordFindPopUp::Typed(std::string_view field) const {
  return Layer(_layerType)->Child<InputField>(field)->Text();
}

void UIPasswordFindPopUp::ChangeLayer(LAYER_TYPE layer) {
  _layerType = layer;
  for (const LAYER_TYPE each : {PHONE_NUMBER_TYPE, CERTIRY_TYPE, PASSWORD_TYPE}) Layer(each)->SetActive(each == layer);
  _countdown.Stop();
  if (layer == CERTIRY_TYPE) _countdown = StartRoutine(CountDown());
}

void UIPasswordFindPopUp::SendPhoneNumber() {
  _userPhoneNo = Typed("InputField");
  if (_userPhoneNo.empty())
    return Child<Text>("Desc_2")->SetText("<color=#ff0000>휴대폰 번호를 확인해 주세요!</color>");
  if (!IsValidCellPhoneNumber(_userPhoneNo)) return ShowNoticeOnTop(kBadPhoneNumberNotice);
  auto& api = GetApi<API::FindPasswordCertification>();
  api.RequestData().member_hp = _userPhoneNo;
  api.RequestData().cert_no.clear();
  api.CompleteMsg = {this, [this] { ChangeLayer(CERTIRY_TYPE); }};
  api.Request();
}

// By the date, so that time spent reading the text message in another app counts.
Routine UIPasswordFindPopUp::CountDown() {
  const DateTime start = DateTime::UtcNow();
  const auto secondsLeft = [&] {
    return kCodeLimitSeconds - static_cast<int>((DateTime::UtcNow() - start).TotalSeconds());
  };
  for (int left = kCodeLimitSeconds; left > 0; left = secondsLeft()) {
    Child<Text>("Time_Text")->SetText(Util::GetMinuteSecond(left));
    co_await Until([&] { return secondsLeft() != left; });
  }
  ShowNotice("입력 시간을 초과 하였습니다.");
  ChangeLayer(PHONE_NUMBER_TYPE);
}

void UIPasswordFindPopUp::SendCode() {
  _certNo = Typed("InputField");
  if (_certNo.empty()) return ShowNoticeOnTop("인증번호를 입력해 주세요");
  auto& api = GetApi<API::FindPasswordCertification>();
  api.RequestData().member_hp = _userPhoneNo;
  api.RequestData().cert_no = _certNo;
  api.CompleteMsg = {this, &UIPasswordFindPopUp::CodeAccepted};
  api.Request();
}

void UIPasswordFindPopUp::CodeAccepted(const API::FindPasswordCertificationResponse& reply) {
  Child<Text>("ID_Text")->SetPlainText(reply.mb_id);
  ChangeLayer(PASSWORD_TYPE);
}

void UIPasswordFindPopUp::SendPassword() {
  const std::string password = Typed("Password_InputField");
  const std::string repeated = Typed("Password_Confirm_InputField");
  if (password.empty() || repeated.empty()) return ShowNoticeOnTop("비밀번호를 입력해 주세요");
  if (password != repeated) return ShowNoticeOnTop("비밀번호와 비밀번호 확인이 동일해야 합니다.");
  auto& api = GetApi<API::FindPassword>();
  api.RequestData().member_hp = _userPhoneNo;
  api.RequestData().cert_no = _certNo;
  api.RequestData().change_password = password;
  api.CompleteMsg = {this, &UIPasswordFindPopUp::PasswordChanged};
  api.Request();
}

void UIPasswordFindPopUp::PasswordChanged() {
  ShowNoticeOnTop("비밀번호 변경 완료");
  Close();
}

}  // namespace Trovi
