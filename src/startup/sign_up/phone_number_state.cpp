#include "startup/sign_up/phone_number_state.h"

#include "api/account.h"
#include "core/popup/notices.h"
#include "core/util/util.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "startup/account_rules.h"

namespace Trovi {

using State = UISignUpPhoneNumberState;

State::UISignUpPhoneNumberState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName)
    : UISignUpStateBase(parentPopUp, pageName),
      _phoneInput(Child<InputField>("input_cellphone")),
      _codeInput(Child<InputField>("input_validCellphone")) {
  Child<Button>("btn_sendCellphone")->OnClick.Add(this, &State::SendCellPhoneClick);
  Child<Button>("btn_confirm")->OnClick.Add(this, &State::ConfirmClick);
}

void State::Enter() {
  UISignUpStateBase::Enter();
  _countdown.Stop();
  _phoneInput->SetText("");
  _codeInput->SetText("");
  SetCertified(false);
  ShowCodeEntry(false);
}

void State::Exit() {
  UISignUpStateBase::Exit();
  _countdown.Stop();
  ++_visit;
  GetApi<API::SMSCertification>().CompleteMsg.Clear();  // a late answer must not certify the next visit
}

void State::SendCellPhoneClick() {
  const std::string phone = _phoneInput->Text();
  if (phone.empty()) return ShowNoticeOnTop("휴대폰 번호를 입력해 주세요");
  if (!IsValidCellPhoneNumber(phone)) return ShowNoticeOnTop(kBadPhoneNumberNotice);
  // An answer asked for before the page was left must not text a code on a later visit, unasked.
  AskIsFree("phone", phone, {this, [this, visit = _visit](bool) {
                               if (visit == _visit) CompleteIsMemberDuplication();
                             }});
}

// Whether the number is taken is not looked at here: the registration is what refuses a taken one.
void State::CompleteIsMemberDuplication() {
  auto& api = GetApi<API::SMSCertification>();
  api.CompleteMsg = {this, &State::CompleteSMSCertificationPhoneNumber};
  api.RequestCode(Trim(_phoneInput->Text()));
}

void State::CompleteSMSCertificationPhoneNumber() {
  ShowCodeEntry(true);
  ShowNoticeOnTop("전송받은 인증번호를 입력해 주세요", {this, &State::StartLimitTime});
}

void State::StartLimitTime() {
  _countdown.Stop();
  _countdown = _parentPopUp->StartRoutine(CountDown());
}

Routine State::CountDown() {
  for (int left = kCodeLimitSeconds; left > 0; --left) {
    Child<Text>("label_limitTime")->SetText(Util::GetMinuteSecond(left));
    co_await Seconds(1);
  }
  ShowNoticeOnTop("입력 유효한 시간이 지났습니다");
  ShowCodeEntry(false);
}

void State::ConfirmClick() {
  if (_codeInput->Text().empty()) return ShowNoticeOnTop("인증번호를 입력해 주세요");
  auto& api = GetApi<API::SMSCertification>();
  const std::string phone = Trim(_phoneInput->Text());
  api.CompleteMsg = {this, [this, phone] { CompleteSMSCertificationValidNumber(phone); }};
  api.ErrorMsg = {this, &State::ErrorSMSCertificationValidNumber};
  api.CheckCode(phone, _codeInput->Text());
}

// The time may have run out while the answer was on its way, which frees the number for editing: the page keeps, and
// locks, the number that the code was confirmed for, so that the registration carries that one.
void State::CompleteSMSCertificationValidNumber(const std::string& phone) {
  ShowNoticeOnTop("인증완료!");
  _countdown.Stop();
  _phoneInput->SetText(phone);
  ShowCodeEntry(true);
  SetCertified(true);
}

void State::ShowCodeEntry(bool shown) {
  _phoneInput->SetInteractable(!shown);
  _stateObject->Child("btn_sendCellphone")->SetActive(!shown);
  _stateObject->Child("obj_validArea")->SetActive(shown);
}

void State::SetCertified(bool certified) {
  _certified = certified;
  Child<Button>("btn_confirm")->SetInteractable(!certified);
}

void State::NextClick() {
  if (_certified) _parentPopUp->ChangeState(STATE_TYPE::page3_Recommend);
}

void State::Fill(API::RegistMemberRequest& request) const { request.phone = Trim(_phoneInput->Text()); }

}  // namespace Trovi
