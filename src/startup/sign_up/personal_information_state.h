#pragma once

#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "startup/sign_up/state_base.h"

namespace Trovi {

// Nickname, e-mail id, password, birthday and gender.
class UISignUpPersonalInformationState final : public UISignUpStateBase {
 public:
  UISignUpPersonalInformationState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName);
  void Fill(API::RegistMemberRequest& request) const override;

 private:
  enum class GENDER_TYPE { MALE, FEMALE };

  void CheckEmailDuplication();
  void CheckNicknameDuplication();
  // `asked` is the text that the server was asked about.
  void CompleteIsMemberDuplication(const std::string& asked, bool free);
  void CompleteIsNicknameDuplication(const std::string& asked, bool free);
  void InputEmail() { SetCheckShown(_emailCheckBG, _emailCheckBtn, false); }
  void InputNickname() { SetCheckShown(_nicknameCheckBG, _nicknameCheckBtn, false); }
  static void SetCheckShown(const Ref<SceneObject>& mark, const Ref<Button>& button, bool shown);
  std::string Nickname() const { return Trim(_nicknameInput->Text()); }
  std::string Email() const { return Trim(_emailInput->Text()); }
  // Null when the page is in order.
  const char* FirstComplaint() const;
  void NextClick() override;
  void BackClick() override { _parentPopUp->ChangeState(STATE_TYPE::page0_Accept); }

  Ref<InputField> _nicknameInput;
  Ref<InputField> _emailInput;
  Ref<InputField> _passwordInput;
  Ref<InputField> _rePasswordInput;
  Ref<InputField> _birthdayInput;
  Ref<Button> _emailCheckBtn;
  Ref<Button> _nicknameCheckBtn;
  // A mark is shown while the present text of its field has passed the check.
  Ref<SceneObject> _emailCheckBG;
  Ref<SceneObject> _nicknameCheckBG;
  std::vector<Ref<Toggle>> GenderToggles;  // by GENDER_TYPE
};

}  // namespace Trovi
