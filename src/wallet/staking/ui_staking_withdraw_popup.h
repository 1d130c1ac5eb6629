#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/popup/ui_popup_base.h"
#include "wallet/staking/staking_wizard.h"

namespace Trovi {

namespace API {
struct RevocationMemberStakingResponse;
}

// Cancels the member's staking in five steps: the confirmation, the terms, the summary, the password and the code.
class UIStakingWithDrawPopUp final : public UIPopupBase {
 public:
  enum class JOIN_STEP_TYPE { STEP_1, STEP_2, STEP_3, STEP_4, STEP_5, MAX_STEP };
  static constexpr char DESC_PREFIX[] = "({0} 등급)\n상품의 철회 절차를\n진행하시겠습니까?";
  static constexpr uint64_t DEFAULT_DESC_NO = 2;

  // The order that the last step seals, its keys in this order.
  struct RevocationMemberStakingData {
    std::string mb_password;
    std::string mb_otp_number;
    BOOST_DESCRIBE_CLASS(RevocationMemberStakingData, (), (mb_password, mb_otp_number), (), ())
  };

  // The steps under this wizard's names. All but the summary are the staking wizards' shared steps.
  using StakingJoinStepBase = staking::StepBase;
  using StakingJoinStep_1 = staking::ConfirmStep;
  using StakingJoinStep_2 = staking::TermsStep;
  class StakingJoinStep_3;
  using StakingJoinStep_4 = staking::PasswordStep;
  using StakingJoinStep_5 = staking::OtpStep;

  void Init() override;
  void Show();

  void ChangeStep(JOIN_STEP_TYPE step);
  JOIN_STEP_TYPE CurrentStep() const { return static_cast<JOIN_STEP_TYPE>(_stakingJoinStepArray.Current()); }

  void RequestRevocationMemberStaking();
  void CompleteRevocationMemberStaking(const API::RevocationMemberStakingResponse& response);
  void ErrorRegistStaking(const std::string& error, const std::string& errorMsg);

 private:
  staking::WizardSteps<5> _stakingJoinStepArray;
  std::string _password;
  std::string _otp;
};

}  // namespace Trovi
