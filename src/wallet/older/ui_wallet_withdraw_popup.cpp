/*
 * Leads a withdrawal from the typed order to the sealed request. SetStage opens the input step, or
 * first has the OTP panel fetch a secret; the checked input is stored in UIWalletWithdrawPopup,
 * and the confirm step reads it from there. That step opens the OTP panel, whose certified code
 * returns to AfterOTPCertificate and opens the password step, and the password sends the order.
 * The input and confirm steps each ask the hub for the fee.
 */
#include "wallet/older/ui_wallet_withdraw_popup.h"

#include "api/wallet.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_otp_panel.h"
#include "wallet/older/ui_wallet_panel.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {
namespace {

// Finds a step as a child of the withdraw popup; null when there is no hub, and so no popup to
// look in.
template <class Step>
Ref<Step> StepOf(std::string_view name) {
  const auto popup = UIWalletWithdrawPopup::Instance();
  return popup ? popup->Child<Step>(name) : nullptr;
}

using OTP_VALID_STATE = UIWalletOTPPanel::OTP_VALID_STATE;

}  // namespace

// The hub's own, whether or not they have been shown yet: the fee reply looks for them.
Ref<UIWalletWithdrawPopup> UIWalletWithdrawPopup::Instance() {
  const auto hub = UIWalletPanel::Instance();
  return hub ? hub->Popup(UIWalletPanel::POPUP_GENRE::WITHDRAW)->GetComponent<UIWalletWithdrawPopup>() : nullptr;
}
Ref<UIWalletWithdraw_inputPopup> UIWalletWithdraw_inputPopup::Instance() {
  return StepOf<UIWalletWithdraw_inputPopup>("input_panel");
}
Ref<UIWalletWithdraw_inputConfirmPopup> UIWalletWithdraw_inputConfirmPopup::Instance() {
  return StepOf<UIWalletWithdraw_inputConfirmPopup>("input_confirmPanel");
}

void UIWalletWithdrawPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  input_panel = Child<UIWalletPopupBase>("input_panel");
  input_confirmPanel = Child<UIWalletPopupBase>("input_confirmPanel");
  input_pwPanel = Child<UIWalletPopupBase>("input_pwPanel");
  // Set once here, since AddEvent runs once. The password step calls back with a trimmed password
  // that is not empty, and that call sends the order.
  input_pwPanel->GetComponent<UIWalletWithdraw_inputPW>()->SetPasswordHandler(
      {this, &UIWalletWithdrawPopup::SendRequestWithdraw});
}

void UIWalletWithdrawPopup::SetStage() {
  f_bgInitAlpha = 0.7f;
  // Forgets the step of an earlier opening, so that LaunchPopup has none to close; the steps
  // themselves are hidden below.
  curActivePopup = nullptr;
  for (const auto& step : {input_panel, input_confirmPanel, input_pwPanel}) step->Deactivate();
  const auto otp = UIWalletOTPPanel::Instance();
  // Set before the branch, because both ways end in a certified code that comes back to
  // AfterOTPCertificate. The state set below tells it which way was taken.
  otp->SetAfterOTPCertificate({this, &UIWalletWithdrawPopup::AfterOTPCertificate});
  if (PlayerInfo::GetInstnace()->_b_hasOTPKey()) {
    otp->ChangeOTPValidateState(OTP_VALID_STATE::ONLY_WITHDRAW);
    return LaunchPopup(WITHDRAW_POPUP::INPUT_POPUP);
  }
  otp->ChangeOTPValidateState(OTP_VALID_STATE::REQUEST_SECRET_KEY);
  otp->RequestOTPKey();
}

void UIWalletWithdrawPopup::LaunchPopup(WITHDRAW_POPUP genre) {
  // The step before closes first, so one step shows at a time. The new one fills itself a frame
  // later in its SetStage, so whatever it reads must be stored before this call.
  if (curActivePopup) curActivePopup->LaunchPanel(false);
  switch (genre) {
    case WITHDRAW_POPUP::INPUT_POPUP:
      curActivePopup = input_panel;
      break;
    case WITHDRAW_POPUP::INPUT_CONFIRM_POPUP:
      curActivePopup = input_confirmPanel;
      break;
    case WITHDRAW_POPUP::INPUT_PW_POPUP:
      curActivePopup = input_pwPanel;
      break;
    default:
      return;
  }
  curActivePopup->LaunchPanel(true);
}

void UIWalletWithdrawPopup::RequestWithdraw(AmountText amount, std::string address, std::string memo) {
  // The order is stored before the confirm step is launched, because that step reads the amount
  // and address back from here.
  d_withdrawAmount = amount;
  s_depositAddress = std::move(address);
  s_memo = std::move(memo);
  LaunchPopup(WITHDRAW_POPUP::INPUT_CONFIRM_POPUP);
}

// After a code, the password; after the first code of a new secret, the withdrawal from its start.
void UIWalletWithdrawPopup::AfterOTPCertificate() {
  const auto otp = UIWalletOTPPanel::Instance();
  // The state is read before it is reset below. With REQUEST_SECRET_KEY the code only proved the
  // new secret, so the input step opens; the reset then lets the next code lead to the password.
  if (otp->GetOTPValidateState() == OTP_VALID_STATE::ONLY_WITHDRAW) {
    LaunchPopup(WITHDRAW_POPUP::INPUT_PW_POPUP);
  } else {
    LaunchPopup(WITHDRAW_POPUP::INPUT_POPUP);
  }
  otp->ChangeOTPValidateState(OTP_VALID_STATE::ONLY_WITHDRAW);
}

// The order carries no id, so the transport never sends it twice; the reply's own handling tells the member.
void UIWalletWithdrawPopup::SendRequestWithdraw(const std::string& s_pw) {
  const auto otp = UIWalletOTPPanel::Instance();
  auto& api = GetApi<API::WalletWithDraw>();
  // The amount goes exactly as typed, less its idle zeros: a double's general form would send 0.00001 as 1E-05 and
  // round away the digits past the fifteenth.
  const STRUCT_WITHDARW_INFO order{.to_address = s_depositAddress,
                                   .amount = d_withdrawAmount.General(),
                                   .memo = s_memo,
                                   .passwd = s_pw,
                                   .otp_number = otp->GetOTPNumber(),
                                   .otp_attempts_number = std::to_string(otp->GetAttemptOTPCnt())};
  api.RequestData().data = SealOrder(order);
  api.Request();
  // The password step closes once the request is made, without waiting for its reply.
  if (curActivePopup) curActivePopup->LaunchPanel(false);
}

void UIWalletWithdraw_inputPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_walletValue = Child<Text>("label_walletValue");
  input_qrbAmount = Child<InputField>("input_qrbAmount");
  input_depositAddress = Child<InputField>("input_depositAddress");
  input_memo = Child<InputField>("input_memo");
  label_fees = Child<Text>("label_fees");
  label_qrbAmountFormat = Child<Text>("label_qrbAmountFormat");
  input_qrbAmount->OnValueChanged.Add(this, &UIWalletWithdraw_inputPopup::ShowAmountFormat);
  // The click sounds after the checks, whether or not one of them refused the order.
  Child<Button>("btn_requestWithdraw")->OnClick.Add(this, [this] {
    RequestWithdraw();
    PlayClick();
  });
}

void UIWalletWithdraw_inputPopup::SetStage() {
  f_bgInitAlpha = 0.7f;
  const auto hub = UIWalletPanel::Instance();
  label_walletValue->SetPlainText(Format("{0:#,0.0000}", hub->_d_tokenCount().value_or("")));
  // Clearing without notice keeps ShowAmountFormat, and its click sound, from running at each
  // opening. The formatted amount is therefore cleared by hand below.
  for (const auto& input : {input_memo, input_depositAddress, input_qrbAmount}) input->SetTextWithoutNotify("");
  label_qrbAmountFormat->SetPlainText("");
  // Zero stands in the label until the hub's reply brings the fee.
  UpdateWithdrawFees("0");
  hub->RequestWithdrawFeesInfo();
}

void UIWalletWithdraw_inputPopup::ShowAmountFormat(const std::string& typed) {
  // Typing 1234.5 shows 1,234.5000, and text that is no number blanks the label. The double serves
  // this display only; the order keeps the AmountText.
  const auto amount = AmountText::Parse(typed);
  label_qrbAmountFormat->SetPlainText(amount ? Format("{0:#,0.0000}", amount->ToDouble()) : "");
  PlayClick();
}

// The checks run in order and the first that fails ends the tap, so the withdraw popup receives
// only an amount and address that passed them all.
void UIWalletWithdraw_inputPopup::RequestWithdraw() {
  const std::string typed = Trim(input_qrbAmount->Text());
  if (typed.empty()) return ShowMessageBox(kNoAmountMessage);
  const std::string address = Trim(input_depositAddress->Text());
  if (address.empty()) return ShowMessageBox(kNoAddressMessage);
  const auto amount = AmountText::Parse(typed);
  // The member is told nothing here, so the log says why the tap sent nothing.
  if (!amount) return Log::Info("The withdrawal amount is not a decimal number, so nothing was sent");
  // A negative withdrawal would move tokens the other way.
  if (amount->IsNegative()) return ShowMessageBox(kNoAmountMessage);
  // Before a row was tapped the balance counts as 0, so an amount above zero is refused. A balance
  // that cannot be parsed is refused with the same message.
  const auto balance = AmountText::Parse(UIWalletPanel::Instance()->_d_tokenCount().value_or("0"));
  // The whole balance may go: with 100 held, 100 passes and 100.5 does not.
  if (!balance || *balance < *amount) return ShowMessageBox(kOverBalanceMessage);
  UIWalletWithdrawPopup::Instance()->RequestWithdraw(*amount, address, Trim(input_memo->Text()));
}

void UIWalletWithdraw_inputPopup::UpdateWithdrawFees(const std::string& withdrawFees) {
  label_fees->SetPlainText(Format("송금 수수료:QRB {0:#,0.00}", withdrawFees));
}

void UIWalletWithdraw_inputConfirmPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_withdrawAmount = Child<Text>("label_withdrawAmount");
  label_withdrawType = Child<Text>("label_withdrawType");
  label_depositAddress = Child<Text>("label_depositAddress");
  label_withdrawAddress = Child<Text>("label_withdrawAddress");
  label_fees = Child<Text>("label_fees");
  // The confirm step stays the current one while the OTP panel is open; LaunchPopup closes it when
  // the certified code opens the next step.
  Child<Button>("btn_next")->OnClick.Add(this, [] { UIWalletOTPPanel::Instance()->LaunchPanel(true); });
}

void UIWalletWithdraw_inputConfirmPopup::SetStage() {
  f_bgInitAlpha = 0.7f;
  label_withdrawAmount->SetPlainText("");
  // This step has its own fee label and asks again, rather than taking over the fee the input step
  // showed.
  UpdateWithdrawFees("0");
  UIWalletPanel::Instance()->RequestWithdrawFeesInfo();
  const auto popup = UIWalletWithdrawPopup::Instance();
  // Eight decimals here against four in the input step: 0.00001 reads 0.00001000, where four would
  // show 0.0000.
  label_withdrawAmount->SetPlainText(Format("{0:#,0.00000000}", popup->WithdrawAmount().ToDouble()));
  label_withdrawType->SetPlainText("QRB 거래");
  label_depositAddress->SetPlainText(popup->DepositAddress());
  // The member's own wallet, which the tokens leave; the label above holds the typed address they
  // go to.
  label_withdrawAddress->SetPlainText(PlayerInfo::GetInstnace()->_s_walletAddress());
}

void UIWalletWithdraw_inputConfirmPopup::UpdateWithdrawFees(const std::string& withdrawFees) {
  label_fees->SetPlainText(Format("송금 수수료:QRB {0:#,0.00}", withdrawFees));
}

}  // namespace Trovi
