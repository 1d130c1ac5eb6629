/*
 * Implements the steps that the staking wizards share, each a panel of the popup that is hidden
 * when the step is built and shown by Enter. A click checks what was typed, stores it through a
 * reference into the wizard and only then calls the Action that moves on or sends. StakingChanged
 * works at the other end, after the server's reply, and spreads the new state to the balance, the
 * timer, the main popup and the listeners.
 */
#include "wallet/staking/staking_wizard.h"

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"
#include "wallet/staking/staking_check_manager.h"
#include "wallet/staking/ui_staking_main_popup.h"

namespace Trovi::staking {
namespace {

// Takes the reference by value because the routine outlives the call that started it: its own copy
// lasts across the wait.
Routine ScrollToTop(Ref<ScrollView> scroll) {
  co_await EndOfFrame{};
  // The view may have been destroyed during the wait, so it is tested after it.
  if (scroll) scroll->SetNormalizedPosition(0);
}

}  // namespace

void ScrollToTopAfterThisFrame(Component& owner, Ref<ScrollView> scroll) {
  owner.StartRoutine(ScrollToTop(std::move(scroll)));
}

const StakingDataTable* JoinedGrade() {
  const uint64_t serialNo = PlayerInfo::GetInstnace()->MyInfo().active_staking_serialno;
  return serialNo == 0 ? nullptr : Row<StakingDataTable>(serialNo);
}

// Panels count from 1: number 3 binds the child "StakingJoinStep_3", which the popup must already
// hold when the step is built.
StepBase::StepBase(Ref<UIPopupBase> popup, int number)
    : _parent(popup->Child(Format("{0}{1}", STAKING_JOIN_STEP, number))), _popup(popup) {
  _parent->Child<Button>("Close_Btn")->OnClick.Add(this, &StepBase::CloseClick);
  _parent->SetActive(false);
}

void StepBase::Enter() { _parent->SetActive(true); }
void StepBase::Exit() { _parent->SetActive(false); }
void StepBase::CloseClick() { _popup->Close(); }

ConfirmStep::ConfirmStep(Ref<UIPopupBase> popup, int number, Action next)
    : StepBase(popup, number), _next(std::move(next)) {
  _parent->Child<Button>("Yes_Btn")->OnClick.Add(this, &ConfirmStep::YesClick);
  _parent->Child<Button>("No_Btn")->OnClick.Add(this, &ConfirmStep::NoClick);
}

void ConfirmStep::YesClick() { _next(); }
void ConfirmStep::NoClick() { CloseClick(); }

TermsStep::TermsStep(Ref<UIPopupBase> popup, int number, uint64_t textNo, Action next)
    : StepBase(popup, number), _next(std::move(next)) {
  const auto* terms = Row<StakingTextDataTable>(textNo);
  _parent->Child<Text>("Desc_Text")->SetText(terms ? terms->default_description : "");
  _parent->Child<Button>("Join_Btn")->OnClick.Add(this, &TermsStep::JoinClick);
  _parent->Child<Button>("Cancle_Btn")->OnClick.Add(this, &TermsStep::CancleClick);
}

void TermsStep::Enter() {
  // The base shows the panel first, so the scroll view is active by the time the routine moves it.
  StepBase::Enter();
  ScrollToTopAfterThisFrame(*_popup, _parent->Child<ScrollView>("Scroll View"));
}

void TermsStep::JoinClick() { _next(); }
void TermsStep::CancleClick() { CloseClick(); }

PasswordStep::PasswordStep(Ref<UIPopupBase> popup, int number, std::string& password, Action next)
    : StepBase(popup, number),
      _field(_parent->Child<InputField>("Password_InputField")),
      _password(password),
      _next(std::move(next)) {
  _parent->Child<Button>("Next_Btn")->OnClick.Add(this, &PasswordStep::NextClick);
}

void PasswordStep::NextClick() {
  const std::string password = _field->Text();
  if (password.empty()) return ShowNoticeOnTop(PASSWORD_NEEDED);
  _password = password;
  _next();
}

OtpStep::OtpStep(Ref<UIPopupBase> popup, int number, std::string& otp, Action send)
    : StepBase(popup, number), _field(_parent->Child<InputField>("OTP_InputField")), _otp(otp), _send(std::move(send)) {
  _field->OnValueChanged.Add(this, &OtpStep::InputOTP);
  _parent->Child<Button>("Next_Btn")->OnClick.Add(this, &OtpStep::NextClick);
}

void OtpStep::InputOTP(const std::string& value) {
  if (value.empty()) return;
  if (!ParseInt<int32_t>(value)) return Refuse(NUMBER_ONLY);
  // With "123456" in the field a seventh digit makes the length 7, so the field goes back to
  // "123456". Shorter codes pass here and are caught by NextClick.
  if (Length(_field->Text()) >= 7) return Refuse(SIX_DIGITS_AT_MOST);
  _prevOTP = value;
}

// Setting the field back runs this handler again with the last accepted text, which passes.
void OtpStep::Refuse(const char* message) {
  _field->SetText(_prevOTP);
  ShowNoticeOnTop(message);
}

void OtpStep::NextClick() {
  const std::string code = _field->Text();
  // "12345" stops here. The code stays text, so "012345" keeps its leading zero.
  if (Length(code) != 6) return ShowNoticeOnTop(SIX_DIGITS_NEEDED);
  _otp = code;
  _send();
}

// Callers write the member's record first: UpdateState picks its panel from
// active_staking_serialno, so an earlier call would show the old one.
void StakingChanged(const std::string& qrbBalance, bool joined) {
  const auto player = PlayerInfo::GetInstnace();
  player->SetTokenCount(StakingCheckManager::QRB_PREFIX, qrbBalance);
  if (joined) {
    StakingCheckManager::Instance()->Init();
  } else {
    StakingCheckManager::Instance()->DeInit();
  }
  if (const auto main = FindOpenPopup<UIStakingMainPopUp>()) main->UpdateState();
  player->ChangeValueCallBack();
}

}  // namespace Trovi::staking
