#pragma once

#include "startup/sign_up/ui_sign_up_popup.h"

namespace Trovi {

namespace API {
struct RegistMemberRequest;
}

// One page of the sign-up wizard.
class UISignUpStateBase : public Tracked {
 public:
  UISignUpStateBase(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName);

  virtual void Enter() { _stateObject->SetActive(true); }
  virtual void Exit() { _stateObject->SetActive(false); }
  // Puts the page's answers into the registration.
  virtual void Fill(API::RegistMemberRequest& request) const = 0;

 protected:
  using STATE_TYPE = UISignUpPopUp::STATE_TYPE;

  virtual void NextClick() = 0;
  virtual void BackClick() = 0;

  template <class T>
  Ref<T> Child(std::string_view name) const {
    return _stateObject->Child<T>(name);
  }
  // Asks the server whether nobody has this "mb_id", "nickname" or "phone" yet. `answer` gets this question's answer
  // and no other's, and is not called when the server refuses the question.
  void AskIsFree(std::string field, std::string text, Callback<void(bool)> answer);

  Ref<UISignUpPopUp> _parentPopUp;
  Ref<SceneObject> _stateObject;
};

}  // namespace Trovi
