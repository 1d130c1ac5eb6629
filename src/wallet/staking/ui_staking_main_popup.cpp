/*
 * Shows the staking home as one of two panels, chosen by whether active_staking_serialno in the
 * member's record is 0. Init builds both and hides them, Show and UpdateState pick one through
 * ChangeState, and the popup's Update passes each frame on to the current panel. The panels keep
 * no staking data of their own: they read the record, the tables and the staking timer, so
 * UpdateState has to run again when a staking begins or ends.
 */
#include "wallet/staking/ui_staking_main_popup.h"

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"
#include "wallet/staking/staking_check_manager.h"
#include "wallet/staking/staking_wizard.h"
#include "wallet/staking/ui_staking_info_popups.h"
#include "wallet/staking/ui_staking_join_popup.h"
#include "wallet/staking/ui_staking_withdraw_popup.h"

namespace Trovi {

using enum UIStakingMainPopUp::STATE_TYPE;

UIStakingMainPopUp::UIStakingMainStateBase::UIStakingMainStateBase(Ref<SceneObject> parent)
    : _parent(std::move(parent)) {
  _parent->Child<Button>("Close_Btn")->OnClick.Add(this, &UIStakingMainStateBase::CloseClick);
}

// Hides the popup by its type, since a panel holds its own scene object and not the popup.
void UIStakingMainPopUp::UIStakingMainStateBase::CloseClick() { HidePopup<UIStakingMainPopUp>(); }

// The invitation.
class UIStakingMainPopUp::UIStakingEmptyState final : public UIStakingMainStateBase {
 public:
  static constexpr uint64_t STAKING_DESC_NO = StakingTextDataTable::kNotStaking;

  explicit UIStakingEmptyState(Ref<SceneObject> parent) : UIStakingMainStateBase(std::move(parent)) {
    _parent->Child<Button>("Join_Btn")->OnClick.Add([] { ShowPopup<UIStakingJoinPopUp>(); });
    // A text table without the row would otherwise be read through null.
    const auto* text = Row<StakingTextDataTable>(STAKING_DESC_NO);
    _parent->Child<Text>("StackingDesc_Text")->SetText(text ? text->default_description : "");
  }
};

// The joined grade, with its status and remaining time read every frame from the staking timer.
class UIStakingMainPopUp::UIStakingActiveState final : public UIStakingMainStateBase {
 public:
  static constexpr char REGISTER_PREFIX[] = "등록일 : {0}";
  static constexpr char STATUS_PREFIX[] = "상태 : {0}";
  static constexpr char DAY_WAIT_PREFIX[] = "승인 대기 시간 : {0}";
  static constexpr char DAY_ACTIVE_PREFIX[] = "수익 지급일 : {0}";

  // The texts are looked up once here, because Update writes two of them every frame.
  explicit UIStakingActiveState(Ref<SceneObject> parent)
      : UIStakingMainStateBase(std::move(parent)),
        _grade(_parent->Child<Text>("Title_Img/Grade_Text")),
        _register(_parent->Child<Text>("StakingStatus_Group/Register_Text")),
        _status(_parent->Child<Text>("StakingStatus_Group/Status_Text")),
        _day(_parent->Child<Text>("StakingStatus_Group/Day_Text")),
        _stakingDesc(_parent->Child<Text>("StakingDesc_Text")) {
    _parent->Child<Button>("Title_Img/Withdraw_Btn")->OnClick.Add([] { ShowPopup<UIStakingWithDrawPopUp>(); });
    _parent->Child<Button>("Terms_Btn")->OnClick.Add([] { ShowPopup<UIStakingTermsPopUp>(); });
    _parent->Child<Button>("Benefit_Btn")->OnClick.Add([] { ShowPopup<UIStakingBenefitPopUp>(); });
  }

  void Enter() override {
    UIStakingMainStateBase::Enter();
    // A serial number that the grade table lacks (an older table) would otherwise be read through null.
    const auto* grade = staking::JoinedGrade();
    // Grade, description and date change only with the record, so they are set on entering and not
    // in Update.
    _grade->SetText(grade ? grade->grade_name : "");
    _stakingDesc->SetText(grade ? grade->benefit_description : "");
    _register->SetText(Format(REGISTER_PREFIX, PlayerInfo::GetInstnace()->MyInfo().staking_regist_datetime));
    // At once as well: a state entered after this frame's updates (from a routine, say) would be drawn with the
    // template's lines.
    Update();
  }

  void Update() override {
    const auto timer = StakingCheckManager::Instance();
    // A remainder of 0 means the waiting is over: 3600 gives the approval-wait label, 0 the
    // payout-day label, and the timer supplies the text after either.
    const bool waiting = PlayerInfo::GetInstnace()->MyInfo().active_staking_remainder_time != 0;
    _status->SetText(Format(STATUS_PREFIX, timer->ToStatusString()));
    _day->SetText(Format(waiting ? DAY_WAIT_PREFIX : DAY_ACTIVE_PREFIX, timer->ToDateString()));
  }

 private:
  Ref<Text> _grade;
  Ref<Text> _register;
  Ref<Text> _status;
  Ref<Text> _day;
  Ref<Text> _stakingDesc;
};

void UIStakingMainPopUp::Init() {
  _stateArray[static_cast<size_t>(EMPTY_TYPE)] = std::make_unique<UIStakingEmptyState>(Child(EMPTY_BACKGROUND_IMG));
  _stateArray[static_cast<size_t>(ACTIVE_TYPE)] = std::make_unique<UIStakingActiveState>(Child(STAKING_BACKGROUND_IMG));
  // The panels do not hide themselves when built, so both are hidden here until UpdateState
  // chooses one. _curState stays MAX_TYPE up to then.
  for (const auto& state : _stateArray) state->Exit();
}

void UIStakingMainPopUp::Show() {
  UIPopupBase::Show();
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Staking);
  UpdateState();
}

void UIStakingMainPopUp::UpdateState() {
  ChangeState(PlayerInfo::GetInstnace()->MyInfo().active_staking_serialno != 0 ? ACTIVE_TYPE : EMPTY_TYPE);
}

void UIStakingMainPopUp::ChangeState(STATE_TYPE state) {
  // Entering the current state again is allowed: ACTIVE_TYPE to ACTIVE_TYPE hides and shows the
  // same panel, which refreshes its texts. MAX_TYPE marks that no panel is chosen yet and must not
  // be passed in, as the array has two places.
  if (_curState != MAX_TYPE) _stateArray[static_cast<size_t>(_curState)]->Exit();
  _curState = state;
  _stateArray[static_cast<size_t>(state)]->Enter();
}

void UIStakingMainPopUp::Update() {
  // Frames that come before the first Show have no current panel.
  if (_curState != MAX_TYPE) _stateArray[static_cast<size_t>(_curState)]->Update();
}

}  // namespace Trovi
