#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "startup/sign_up/state_base.h"

namespace Trovi {

// Nickname, e-mail id, password, birthday and gender.
class UISignUpPersonalInformationState final : public UISignUpStateBase {
 public:
  UISignUpPersonalInformationState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName);
  void Fill(API::RegistMemberRequest& request) const override;

 private:
  // A field whose text no other member may have. Its mark shows while the present text has passed the check.
  struct UniqueField {
    std::string Text() const;
    bool Passed() const { return mark->ActiveSelf(); }
    void SetPassed(bool passed) const;

    Ref<InputField> input;
    Ref<Button> button;
    Ref<SceneObject> mark;
  };

  UniqueField BindUniqueField(const std::string& prefix);
  void CheckEmailDuplication();
  void CheckNicknameDuplication();
  void Check(const UniqueField& field, std::string checkField, std::string takenNotice);
  std::string Typed(std::string_view field) const { return Child<InputField>(field)->Text(); }
  // Null when the page is in order.
  const char* FirstComplaint() const;
  void NextClick() override;
  void BackClick() override { _parentPopUp->ChangeState(STATE_TYPE::page0_Accept); }

  UniqueField _nickname;
  UniqueField _email;
};

}  // namespace Trovi
