#include "startup/sign_up/personal_information_state.h"

#include "core/popup/notices.h"
#include "engine/base/text.h"
#include "records/account.h"
#include "startup/account_rules.h"

namespace Trovi {

using State = UISignUpPersonalInformationState;

State::UISignUpPersonalInformationState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName)
    : UISignUpStateBase(parentPopUp, pageName),
      _nicknameInput(Child<InputField>("Nickname_InputField")),
      _emailInput(Child<InputField>("Email_InputField")),
      _passwordInput(Child<InputField>("Password_InputField")),
      _rePasswordInput(Child<InputField>("RePassword_InputField")),
      _birthdayInput(Child<InputField>("Birthday_InputField")),
      _emailCheckBtn(Child<Button>("EmailCheck_Btn")),
      _nicknameCheckBtn(Child<Button>("NicknameCheck_Btn")),
      _emailCheckBG(_stateObject->Child("EmailCompleteBG")),
      _nicknameCheckBG(_stateObject->Child("NicknameCompleteBG")) {
  GenderToggles = {Child<Toggle>("Male_Toggle"), Child<Toggle>("Female_Toggle")};
  _emailCheckBtn->OnClick.Add(this, &State::CheckEmailDuplication);
  _nicknameCheckBtn->OnClick.Add(this, &State::CheckNicknameDuplication);
  _emailInput->OnValueChanged.Add(this, &State::InputEmail);
  _nicknameInput->OnValueChanged.Add(this, &State::InputNickname);
}

void State::SetCheckShown(const Ref<SceneObject>& mark, const Ref<Button>& button, bool shown) {
  mark->SetActive(shown);
  button->SetLabel(shown ? "확인완료" : "중복확인");
}

void State::CheckEmailDuplication() {
  const std::string email = Email();
  if (!IsValidEmail(email)) return ShowNoticeOnTop("이메일 주소를 올바르게 입력하세요!");
  AskIsFree("mb_id", email, {this, [this, email](bool free) { CompleteIsMemberDuplication(email, free); }});
}

// Asks about the trimmed text, which is what the registration sends: a check of the text as typed would vouch for
// another name.
void State::CheckNicknameDuplication() {
  const std::string nickname = Nickname();
  AskIsFree("nickname", nickname,
            {this, [this, nickname](bool free) { CompleteIsNicknameDuplication(nickname, free); }});
}

// An answer that comes after the field was edited is dropped, since it is about other text. A taken answer also hides
// the mark of an earlier pass of this text, which would vouch for a name now taken.
void State::CompleteIsMemberDuplication(const std::string& asked, bool free) {
  if (Email() != asked) return;
  SetCheckShown(_emailCheckBG, _emailCheckBtn, free);
  if (!free) ShowNoticeOnTop("이미 가입된 아이디입니다.");
}

void State::CompleteIsNicknameDuplication(const std::string& asked, bool free) {
  if (Nickname() != asked) return;
  SetCheckShown(_nicknameCheckBG, _nicknameCheckBtn, free);
  if (!free) ShowNoticeOnTop("이미 존재하는 닉네임입니다.");
}

const char* State::FirstComplaint() const {
  const std::string password = _passwordInput->Text();
  const std::string repeated = _rePasswordInput->Text();
  const std::string birthday = _birthdayInput->Text();
  // Trimmed, as the registration sends it: a name of blanks alone would register as none.
  if (Nickname().empty()) return "닉네임을 입력하세요 !";
  if (Email().empty()) return "이메일을 입력하세요 !";
  if (!IsValidEmail(Email())) return "이메일 주소를 올바르게 입력하세요 !";
  if (IsBlank(password)) return "패스워드를 입력하세요 !";
  if (IsBlank(repeated)) return "패스워드 확인을 입력하세요 !";
  if (password != repeated) return "패스워드 확인이 일치하지 않습니다";
  if (birthday.empty()) return "생일을 입력하세요 !";
  if (!IsYYMMDD(birthday)) return "생년월일을 올바르게 입력하세요!\n(예 950205)";
  if (!_nicknameCheckBG->ActiveSelf()) return "닉네임 중복확인을 해주세요!";
  if (!_emailCheckBG->ActiveSelf()) return "이메일 중복확인을 해주세요!";
  return nullptr;
}

void State::NextClick() {
  if (const char* complaint = FirstComplaint()) return ShowNoticeOnTop(complaint);
  _parentPopUp->ChangeState(STATE_TYPE::page2_PhoneNumber);
}

void State::Fill(API::RegistMemberRequest& request) const {
  request.id = Email();
  request.passwd = Trim(_passwordInput->Text());
  request.nickname = Nickname();
  request.gender = GenderToggles[static_cast<size_t>(GENDER_TYPE::FEMALE)]->IsOn() ? "F" : "M";
  request.birthday = Trim(_birthdayInput->Text());
}

}  // namespace Trovi
