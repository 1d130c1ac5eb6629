#include "startup/sign_up/personal_information_state.h"

#include "core/popup/notices.h"
#include "engine/base/text.h"
#include "engine/ui/toggle.h"
#include "records/account.h"
#include "startup/account_rules.h"

namespace Trovi {

using State = UISignUpPersonalInformationState;

std::string State::UniqueField::Text() const { return Trim(input->Text()); }

void State::UniqueField::SetPassed(bool passed) const {
  mark->SetActive(passed);
  button->SetLabel(passed ? "확인완료" : "중복확인");
}

State::UISignUpPersonalInformationState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName)
    : UISignUpStateBase(parentPopUp, pageName),
      _nickname(BindUniqueField("Nickname")),
      _email(BindUniqueField("Email")) {
  _nickname.button->OnClick.Add(this, &State::CheckNicknameDuplication);
  _email.button->OnClick.Add(this, &State::CheckEmailDuplication);
}

State::UniqueField State::BindUniqueField(const std::string& prefix) {
  const UniqueField field{Child<InputField>(prefix + "_InputField"), Child<Button>(prefix + "Check_Btn"),
                          _stateObject->Child(prefix + "CompleteBG")};
  field.input->OnValueChanged.Add(this, [field] { field.SetPassed(false); });
  return field;
}

void State::CheckEmailDuplication() {
  if (!IsValidEmail(_email.Text())) return ShowNoticeOnTop("이메일 주소를 올바르게 입력하세요!");
  Check(_email, "mb_id", "이미 가입된 아이디입니다.");
}

void State::CheckNicknameDuplication() { Check(_nickname, "nickname", "이미 존재하는 닉네임입니다."); }

// Asks about the trimmed text, which is what the registration sends: a check of the text as typed would vouch for
// another name. An answer that comes after the field was edited is dropped, since it is about other text.
void State::Check(const UniqueField& field, std::string checkField, std::string takenNotice) {
  const auto answered = [field, asked = field.Text(), takenNotice](bool free) {
    if (field.Text() != asked) return;
    // A taken answer also hides the mark of an earlier pass of this text, which would vouch for a name now taken.
    field.SetPassed(free);
    if (!free) ShowNoticeOnTop(takenNotice);
  };
  AskIsFree(std::move(checkField), field.Text(), {this, answered});
}

const char* State::FirstComplaint() const {
  const std::string password = Typed("Password_InputField");
  const std::string repeated = Typed("RePassword_InputField");
  const std::string birthday = Typed("Birthday_InputField");
  // Trimmed, as the registration sends it: a name of blanks alone would register as none.
  if (_nickname.Text().empty()) return "닉네임을 입력하세요 !";
  if (_email.Text().empty()) return "이메일을 입력하세요 !";
  if (!IsValidEmail(_email.Text())) return "이메일 주소를 올바르게 입력하세요 !";
  if (IsBlank(password)) return "패스워드를 입력하세요 !";
  if (IsBlank(repeated)) return "패스워드 확인을 입력하세요 !";
  if (password != repeated) return "패스워드 확인이 일치하지 않습니다";
  if (birthday.empty()) return "생일을 입력하세요 !";
  if (!IsYYMMDD(birthday)) return "생년월일을 올바르게 입력하세요!\n(예 950205)";
  if (!_nickname.Passed()) return "닉네임 중복확인을 해주세요!";
  if (!_email.Passed()) return "이메일 중복확인을 해주세요!";
  return nullptr;
}

void State::NextClick() {
  if (const char* complaint = FirstComplaint()) return ShowNoticeOnTop(complaint);
  _parentPopUp->ChangeState(STATE_TYPE::page2_PhoneNumber);
}

void State::Fill(API::RegistMemberRequest& request) const {
  request.id = _email.Text();
  request.passwd = Trim(Typed("Password_InputField"));
  request.nickname = _nickname.Text();
  request.gender = Child<Toggle>("Female_Toggle")->IsOn() ? "F" : "M";
  request.birthday = Trim(Typed("Birthday_InputField"));
}

}  // namespace Trovi
