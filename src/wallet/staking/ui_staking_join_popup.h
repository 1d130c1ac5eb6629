#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "core/popup/ui_popup_base.h"
#include "wallet/staking/staking_wizard.h"

namespace Trovi {

namespace API {
struct RegistStakingResponse;
}

// Joins a staking grade in six steps: the introduction, the terms, the grade, the amount, the password and the code.
class UIStakingJoinPopUp final : public UIPopupBase {
 public:
  enum class JOIN_STEP_TYPE { STEP_1, STEP_2, STEP_3, STEP_4, STEP_5, STEP_6, MAX_STEP };

  // The order that the last step seals, its keys in this order.
  struct RegistStakingData {
    std::string staking_data_serialno;
    std::string token_count;
    std::string mb_password;
    std::string mb_otp_number;
    BOOST_DESCRIBE_CLASS(RegistStakingData, (), (staking_data_serialno, token_count, mb_password, mb_otp_number), (),
                         ())
  };

  // Steps 1, 2, 5 and 6 are the ones the withdrawal wizard also uses; these are their names in this wizard.
  using StakingJoinStepBase = staking::StepBase;
  using StakingJoinStep_1 = staking::ConfirmStep;
  using StakingJoinStep_2 = staking::TermsStep;
  class StakingJoinStep_3;
  class StakingJoinStep_4;
  using StakingJoinStep_5 = staking::PasswordStep;
  using StakingJoinStep_6 = staking::OtpStep;

  void Init() override;
  void Show();

  void ChangeStep(JOIN_STEP_TYPE step);
  JOIN_STEP_TYPE CurrentStep() const { return static_cast<JOIN_STEP_TYPE>(_stakingJoinStepArray.Current()); }

  void RequestRegisterStaking();
  void CompleteRegistStaking(const API::RegistStakingResponse& response);
  void ErrorRegistStaking(const std::string& error, const std::string& errorMsg);

 private:
  staking::WizardSteps<6> _stakingJoinStepArray;
  // The rows of the chosen grade and of the one after it; none after the last grade.
  const StakingDataTable* CurStakingDataTable() const;
  const StakingDataTable* NextStakingDataTable() const;

  uint64_t _curStakingNo = 0;
  std::string _tokenCnt;
  std::string _password;
  std::string _otp;
};

}  // namespace Trovi
