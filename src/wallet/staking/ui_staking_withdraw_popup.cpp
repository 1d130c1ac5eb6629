/*
 * Runs the five-step withdrawal wizard, which gives up the member's current grade. It goes through
 * a confirmation, the terms, a summary of the grade and the QRB, the password and the code, and
 * then sends the last two as a sealed order. The summary is defined here, and the other steps are
 * the shared ones. A good reply clears the staking fields of the member's record and then calls
 * StakingChanged; a failed one closes the wizard and leaves the record alone.
 */
#include "wallet/staking/ui_staking_withdraw_popup.h"

#include "api/staking.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "records/tables/grade_tables.h"
#include "wallet/staking/staking_check_manager.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {

using enum UIStakingWithDrawPopUp::JOIN_STEP_TYPE;

namespace {

constexpr char YEAR_RATE_PREFIX[] = "연 이율 : {0}";
constexpr char JOIN_CONDITION_PREFIX[] = "가입조건 : {0}";
constexpr char WITHDRAWN[] = "스테이킹 철회 완료.";

}  // namespace

// The grade that is given up, and the QRB held now and to come back.
class UIStakingWithDrawPopUp::StakingJoinStep_3 final : public StakingJoinStepBase {
 public:
  explicit StakingJoinStep_3(Ref<UIStakingWithDrawPopUp> popup)
      : StakingJoinStepBase(popup, 3), _uIStakingWithDrawPopUp(popup) {
    // Read while the staking still stands: the handler of a good reply clears the record that
    // these texts come from.
    const auto* grade = staking::JoinedGrade();
    _parent->Child<Text>("Desc_Img/Grade_Text")->SetText(grade ? grade->grade_name : "");
    _parent->Child<Text>("Desc_Img/YearRate_Text")
        ->SetText(Format(YEAR_RATE_PREFIX, grade ? grade->interest_rate_description : ""));
    _parent->Child<Text>("Desc_Img/JoinCondition_Text")
        ->SetText(Format(JOIN_CONDITION_PREFIX, grade ? grade->membership_conditions_description : ""));
    PlayerInfo& player = *PlayerInfo::GetInstnace();
    _parent->Child<Text>("CurQRBBack_Img/Count_Text")->SetText(player.GetTokenCount(StakingCheckManager::QRB_PREFIX));
    _parent->Child<Text>("GetQRBBack_Img/Count_Text")->SetText(player.MyInfo().staking_regist_token_count);
    _parent->Child<Button>("Next_Btn")->OnClick.Add(this, &StakingJoinStep_3::NextClick);
  }

  void NextClick() { _uIStakingWithDrawPopUp->ChangeStep(STEP_4); }

 private:
  Ref<UIStakingWithDrawPopUp> _uIStakingWithDrawPopUp;
};

// The step texts are filled as the steps are made, once: a closed popup of this kind is destroyed, so each opening
// makes it anew.
void UIStakingWithDrawPopUp::Init() {
  const Ref<UIStakingWithDrawPopUp> self = this;
  const auto next = [this](JOIN_STEP_TYPE step) { return Action(this, [this, step] { ChangeStep(step); }); };
  auto& steps = _stakingJoinStepArray.Steps();
  steps[0] = std::make_unique<StakingJoinStep_1>(self, 1, next(STEP_2));
  steps[1] = std::make_unique<StakingJoinStep_2>(self, 2, DEFAULT_DESC_NO, next(STEP_3));
  steps[2] = std::make_unique<StakingJoinStep_3>(self);
  // There is no grade or amount to choose, so the password is panel 4 and the code panel 5, one
  // earlier than when joining.
  steps[3] = std::make_unique<StakingJoinStep_4>(self, 4, _password, next(STEP_5));
  steps[4] = std::make_unique<StakingJoinStep_5>(self, 5, _otp,
                                                 Action(this, &UIStakingWithDrawPopUp::RequestRevocationMemberStaking));

  const auto* grade = staking::JoinedGrade();
  // ConfirmStep writes no text of its own, so the popup puts the grade's name into panel 1.
  Child<Text>("StakingJoinStep_1/Desc_Text")->SetText(Format(DESC_PREFIX, grade ? grade->grade_name : ""));
}

void UIStakingWithDrawPopUp::Show() {
  UIPopupBase::Show();
  ChangeStep(STEP_1);
}

void UIStakingWithDrawPopUp::ChangeStep(JOIN_STEP_TYPE step) {
  _stakingJoinStepArray.ChangeStep(static_cast<size_t>(step));
}

void UIStakingWithDrawPopUp::RequestRevocationMemberStaking() {
  auto& api = GetApi<API::RevocationMemberStaking>();
  // The order names neither the grade nor the amount, just the password and the code.
  api.RequestData().data = SealOrder(RevocationMemberStakingData{_password, _otp});
  api.CompleteMsg = {this, &UIStakingWithDrawPopUp::CompleteRevocationMemberStaking};
  api.ErrorMsg = {this, &UIStakingWithDrawPopUp::ErrorRegistStaking};
  api.Request();
}

void UIStakingWithDrawPopUp::CompleteRevocationMemberStaking(const API::RevocationMemberStakingResponse& response) {
  ShowNoticeOnTop(WITHDRAWN);
  Close();
  auto& me = PlayerInfo::GetInstnace()->MyInfo();
  // JoinedGrade and the main popup take 0 as no staking. The fields are cleared before
  // StakingChanged, which makes an open main popup switch to the invitation at once.
  me.active_staking_serialno = 0;
  me.staking_regist_datetime.clear();
  me.active_staking_remainder_time = 0;
  me.monthly_provide_remainder_time = 0;
  me.staking_regist_token_count = "0";
  // With false the timer goes through DeInit instead of Init.
  staking::StakingChanged(response.mb_qrb_token, false);
}

void UIStakingWithDrawPopUp::ErrorRegistStaking(const std::string& /*error*/, const std::string& /*errorMsg*/) {
  Close();
}

}  // namespace Trovi
