#pragma once

#include "startup/sign_up/state_base.h"

namespace Trovi {

// The last page: a recommender's code, which may be left empty.
class UISignUpRecommendState final : public UISignUpStateBase {
 public:
  using UISignUpStateBase::UISignUpStateBase;
  void Fill(API::RegistMemberRequest& request) const override;

 private:
  void NextClick() override;
  void BackClick() override { _parentPopUp->ChangeState(STATE_TYPE::page2_PhoneNumber); }
};

}  // namespace Trovi
