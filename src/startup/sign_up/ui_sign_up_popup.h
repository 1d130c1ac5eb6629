#pragma once

#include <memory>

#include "core/popup/ui_popup_base.h"

namespace Trovi {

class UISignUpStateBase;

namespace API {
struct RegistMemberResponse;
}

// The sign-up wizard: terms, personal details, phone certification, a recommender; then it logs the new member in.
class UISignUpPopUp final : public UIPopupBase {
 public:
  // Only the first four have pages; page4_Final is never entered.
  enum class STATE_TYPE {
    page0_Accept,
    page1_PersonalInformation,
    page2_PhoneNumber,
    page3_Recommend,
    page4_Final,
    Max_Type
  };

  UISignUpPopUp();
  ~UISignUpPopUp() override;

  void Init() override;
  bool EscapeClose() override { return false; }

  void ChangeState(STATE_TYPE stateType);
  void RegistMember();

 private:
  std::unique_ptr<UISignUpStateBase> MakeState(STATE_TYPE stateType);
  void CompleteRegistMember(const API::RegistMemberResponse& response);

  std::vector<std::unique_ptr<UISignUpStateBase>> _stateArray;
  Ref<UISignUpStateBase> _curState;
};

}  // namespace Trovi
