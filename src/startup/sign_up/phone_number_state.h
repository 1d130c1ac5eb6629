#pragma once

#include "engine/ui/input_field.h"
#include "startup/sign_up/state_base.h"

namespace Trovi {

// Proves the phone number with a texted code. Every visit to the page starts afresh.
class UISignUpPhoneNumberState final : public UISignUpStateBase {
 public:
  UISignUpPhoneNumberState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName);
  void Enter() override;
  void Exit() override;
  void Fill(API::RegistMemberRequest& request) const override;

 private:
  void SendCellPhoneClick();
  void CompleteIsMemberDuplication();
  void CompleteSMSCertificationPhoneNumber();
  void StartLimitTime();
  Routine CountDown();
  void ConfirmClick();
  void CompleteSMSCertificationValidNumber(const std::string& phone);
  // The command's own handler has shown why; the countdown runs on, and another code may be typed while it lasts.
  void ErrorSMSCertificationValidNumber() {}
  void ShowCodeEntry(bool shown);
  void SetCertified(bool certified);
  void NextClick() override;
  void BackClick() override { _parentPopUp->ChangeState(STATE_TYPE::page1_PersonalInformation); }

  Ref<InputField> _phoneInput;
  Ref<InputField> _codeInput;
  bool _certified = false;  // since the page was last entered
  int _visit = 0;           // counts the visits to the page, so that an answer asked for on an earlier one is dropped
  RoutineHandle _countdown;
};

}  // namespace Trovi
