/*
 * Runs the six-step joining wizard, from the first question to the registration request and its
 * reply. Steps 3 and 4 are defined here; the others are the shared ones, wired up in Init. The
 * later steps leave their results in the popup: the grade's serial number, the amount, the
 * password and the code, which RequestRegisterStaking gathers into one sealed order. A good reply
 * is copied into the member's record before StakingChanged is called, and a failed one just closes
 * the wizard.
 */
#include "wallet/staking/ui_staking_join_popup.h"

#include <limits>

#include "api/staking.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"
#include "wallet/wizards/amount_text.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {

using enum UIStakingJoinPopUp::JOIN_STEP_TYPE;

namespace {

constexpr char YEAR_RATE_PREFIX[] = "연 이율 : {0}";
constexpr char JOIN_CONDITION_PREFIX[] = "가입조건 : {0}";
constexpr char BELOW_CONDITION[] = "가입 조건 보다 적은 QRB를 보유 하고 있습니다.";
constexpr char ABOVE_BALANCE[] = "현재 보유중인 토큰 보다 많은 양을 입력 할 수 없습니다";
constexpr char BELOW_MINIMUM[] = "최소 {0}QRB 이상 입력해야 합니다.";
constexpr char ABOVE_MAXIMUM[] = "최대 {0}QRB 이하 입력해야 합니다.";
constexpr char JOINED[] = "스테이킹 가입 완료.";

AmountText Whole(uint32_t number) { return *AmountText::Parse(std::to_string(number)); }

// Empty when the held balance does not parse as an amount; both callers then stop instead of
// comparing against a made-up zero.
std::optional<AmountText> QrbBalance() {
  return AmountText::Parse(PlayerInfo::GetInstnace()->GetTokenCount(PlayerInfo::QRB_SYMBOL));
}

}  // namespace

// The grade, one dropdown option a row of the table in its order.
class UIStakingJoinPopUp::StakingJoinStep_3 final : public StakingJoinStepBase {
 public:
  StakingJoinStep_3(Ref<UIStakingJoinPopUp> popup)
      : StakingJoinStepBase(popup, 3),
        _uiStakingJoinPopUp(popup),
        _dropdown(_parent->Child<DropDown>("Title_Img/Dropdown")) {
    std::vector<std::string> names;
    for (const auto& grade : Rows<StakingDataTable>()) names.push_back(grade.grade_name);
    _dropdown->SetOptions(names);
    _dropdown->OnValueChanged.Add(this, &StakingJoinStep_3::ClickDropDown);
    _parent->Child<Button>("Join_Btn")->OnClick.Add(this, &StakingJoinStep_3::JoinClick);
    _parent->Child<Button>("Cancle_Btn")->OnClick.Add(this, &StakingJoinStep_3::CloseClick);
  }

  void Enter() override {
    StakingJoinStepBase::Enter();
    // Called directly, so that the grade and its texts are set even if the dropdown already stands
    // at 0 and reports no change.
    SetStaking(1);
    _dropdown->SetValue(0);
  }

 private:
  // Options count from 0 and serial numbers from 1: the third option, index 2, is grade 3. This
  // holds while the table's rows are numbered 1, 2, 3 in order.
  void ClickDropDown(int idx) { SetStaking(static_cast<uint64_t>(idx) + 1); }

  void SetStaking(uint64_t serialNo) {
    auto& popup = *_uiStakingJoinPopUp;
    popup._curStakingNo = serialNo;
    // A grade the table lacks shows empty texts: reading the missing row would crash the wizard.
    const auto* grade = popup.CurStakingDataTable();
    _parent->Child<Text>("StakingStatus_Group/YearRate_Text")
        ->SetText(Format(YEAR_RATE_PREFIX, grade ? grade->interest_rate_description : ""));
    _parent->Child<Text>("StakingStatus_Group/JoinCondition_Text")
        ->SetText(Format(JOIN_CONDITION_PREFIX, grade ? grade->membership_conditions_description : ""));
    _parent->Child<Text>("StakingDesc_Text")->SetText(grade ? grade->benefit_description : "");
  }

  void JoinClick() {
    const auto* grade = _uiStakingJoinPopUp->CurStakingDataTable();
    const auto balance = QrbBalance();
    // No row for the grade (a damaged table) does nothing, as an unreadable balance does, instead of crashing.
    if (!balance || !grade) return;
    // Holding exactly the minimum is enough: with a minimum of 100, a balance of 100 passes and 99
    // gets the notice.
    if (*balance < Whole(grade->membership_conditions_min)) return ShowNoticeOnTop(BELOW_CONDITION);
    _uiStakingJoinPopUp->ChangeStep(STEP_4);
  }

  Ref<UIStakingJoinPopUp> _uiStakingJoinPopUp;
  Ref<DropDown> _dropdown;
};

// The amount: between the grade's minimum and one less than the next grade's, and never past the balance.
class UIStakingJoinPopUp::StakingJoinStep_4 final : public StakingJoinStepBase {
 public:
  StakingJoinStep_4(Ref<UIStakingJoinPopUp> popup)
      : StakingJoinStepBase(popup, 4),
        _uiStakingJoinPopUp(popup),
        _field(_parent->Child<InputField>("QRB_InputField")) {
    _field->OnValueChanged.Add(this, &StakingJoinStep_4::InputQRB);
    _parent->Child<Button>("Next_Btn")->OnClick.Add(this, &StakingJoinStep_4::NextClick);
  }

  void Enter() override {
    StakingJoinStepBase::Enter();
    const auto* chosen = _uiStakingJoinPopUp->CurStakingDataTable();
    if (!chosen) return;  // Reached only through step 3, which stops on a grade the table lacks.
    const StakingDataTable& grade = *chosen;
    _parent->Child<Text>("Desc_Img/Grade_Text")->SetText(grade.grade_name);
    _parent->Child<Text>("Desc_Img/YearRate_Text")->SetText(grade.interest_rate_description);
    _parent->Child<Text>("Desc_Img/JoinCondition_Text")->SetText(grade.membership_conditions_description);
    // The amount starts at the grade's minimum, which step 3 has found to be within the balance.
    _field->SetText(std::to_string(grade.membership_conditions_min));
    _prevQrbCnt = _field->Text();
    _parent->Child<Text>("CurQRBBack_Img/Count_Text")
        ->SetText(PlayerInfo::GetInstnace()->GetTokenCount(PlayerInfo::QRB_SYMBOL));
  }

  void InputQRB(const std::string& value) {
    if (value.empty()) {
      // An emptied field is remembered too, so that a letter typed next is taken back to an empty
      // field and not to the old amount.
      _prevQrbCnt.clear();
      return;
    }
    const auto amount = AmountText::Parse(_field->Text());
    if (!amount) return Refuse(staking::NUMBER_ONLY);
    const auto balance = QrbBalance();
    if (!balance) return;
    // The whole balance may be staked. The grade's own limits wait for NextClick, because a number
    // being typed passes through smaller values: 1 and 15 on the way to 150.
    if (*amount > *balance) return Refuse(ABOVE_BALANCE);
    _prevQrbCnt = value;
  }

 private:
  void Refuse(const char* message) {
    _field->SetText(_prevQrbCnt);
    ShowNoticeOnTop(message);
  }

  void NextClick() {
    const auto amount = AmountText::Parse(_prevQrbCnt);
    if (!amount) return ShowNoticeOnTop(staking::NUMBER_ONLY);
    const auto* grade = _uiStakingJoinPopUp->CurStakingDataTable();
    if (!grade) return;  // As on entering: a missing row would crash the wizard.
    const uint32_t least = grade->membership_conditions_min;
    if (*amount < Whole(least)) return ShowNoticeOnTop(Format(BELOW_MINIMUM, least));
    // With a minimum of 100 here and 500 in the next grade, 100 to 499 is accepted. The last grade
    // has no next row, so its upper limit is the balance, compared during typing.
    if (const auto* next = _uiStakingJoinPopUp->NextStakingDataTable()) {
      // Wraps as the table's unsigned numbers do: a next grade from 0 leaves no bound at all.
      const uint32_t most = next->membership_conditions_min - 1U;
      if (*amount > Whole(most)) return ShowNoticeOnTop(Format(ABOVE_MAXIMUM, most));
    }
    _uiStakingJoinPopUp->_tokenCnt = _field->Text();
    _uiStakingJoinPopUp->ChangeStep(STEP_5);
  }

  Ref<UIStakingJoinPopUp> _uiStakingJoinPopUp;
  Ref<InputField> _field;
  std::string _prevQrbCnt;
};

void UIStakingJoinPopUp::Init() {
  const Ref<UIStakingJoinPopUp> self = this;
  // Each call keeps its own copy of the step, so the Action still knows its target after Init has
  // returned.
  const auto next = [this](JOIN_STEP_TYPE step) { return Action(this, [this, step] { ChangeStep(step); }); };
  auto& steps = _stakingJoinStepArray.Steps();
  // A step's place in the array must match its JOIN_STEP_TYPE value, one less than the panel's
  // number: STEP_5 is 4, for panel 5. Steps 5 and 6 write straight into _password and _otp by
  // reference.
  steps[0] = std::make_unique<StakingJoinStep_1>(self, 1, next(STEP_2));
  steps[1] = std::make_unique<StakingJoinStep_2>(self, 2, StakingTextDataTable::kTerms, next(STEP_3));
  steps[2] = std::make_unique<StakingJoinStep_3>(self);
  steps[3] = std::make_unique<StakingJoinStep_4>(self);
  steps[4] = std::make_unique<StakingJoinStep_5>(self, 5, _password, next(STEP_6));
  steps[5] =
      std::make_unique<StakingJoinStep_6>(self, 6, _otp, Action(this, &UIStakingJoinPopUp::RequestRegisterStaking));
}

// Looked up when needed, so that a reloaded table leaves nothing dangling.
const StakingDataTable* UIStakingJoinPopUp::CurStakingDataTable() const { return Row<StakingDataTable>(_curStakingNo); }
const StakingDataTable* UIStakingJoinPopUp::NextStakingDataTable() const {
  return Row<StakingDataTable>(_curStakingNo + 1);
}

void UIStakingJoinPopUp::Show() {
  UIPopupBase::Show();
  ChangeStep(STEP_1);
}

void UIStakingJoinPopUp::ChangeStep(JOIN_STEP_TYPE step) {
  // MAX_STEP is no step: its value, 6, lies past the array's end.
  _stakingJoinStepArray.ChangeStep(static_cast<size_t>(step));
}

void UIStakingJoinPopUp::RequestRegisterStaking() {
  auto& api = GetApi<API::RegistStaking>();
  // By now step 3 has set the serial number, step 4 the amount, step 5 the password and step 6 the
  // code, just before calling here.
  api.RequestData().data = SealOrder(RegistStakingData{std::to_string(_curStakingNo), _tokenCnt, _password, _otp});
  api.CompleteMsg = {this, &UIStakingJoinPopUp::CompleteRegistStaking};
  api.ErrorMsg = {this, &UIStakingJoinPopUp::ErrorRegistStaking};
  api.Request();
}

void UIStakingJoinPopUp::CompleteRegistStaking(const API::RegistStakingResponse& response) {
  ShowNotice(JOINED);
  Close();
  // The record is filled before StakingChanged, whose UpdateState shows the active panel only for
  // a serial number other than 0.
  auto& me = PlayerInfo::GetInstnace()->MyInfo();
  me.active_staking_serialno = response.active_staking_serialno;
  me.staking_regist_datetime = response.staking_regist_datetime;
  me.active_staking_remainder_time = response.active_staking_remainder_time;
  me.staking_regist_token_count = response.staking_regist_token_count;
  staking::StakingChanged(response.mb_qrb_token, true);
}

// Both texts are dropped here and the member's record stays as it was.
void UIStakingJoinPopUp::ErrorRegistStaking(const std::string& /*error*/, const std::string& /*errorMsg*/) { Close(); }

}  // namespace Trovi
