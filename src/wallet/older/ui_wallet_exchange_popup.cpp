#include "wallet/older/ui_wallet_exchange_popup.h"

#include <algorithm>

#include "api/wallet.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_otp_panel.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {
namespace {

using OTP_VALID_STATE = UIWalletOTPPanel::OTP_VALID_STATE;

}  // namespace

void UIWalletExchangeQBRToLP::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_exchangeRatioGuide = Child<Text>("label_exchangeRatioGuide");
  label_haveQRB = Child<Text>("label_haveQRB");
  label_priceBasis = Child<Text>("label_priceBasis");
  label_bonus = Child<Text>("label_bonus");
  label_totalExchanageLP = Child<Text>("label_totalExchanageLP");
  input_exchangeQRB = Child<InputField>("input_exchangeQRB");
  btn_exchanage = Child<Button>("btn_exchanage");
  input_pwPanel = Child<UIWalletExchangeQRBToLP_inputPW>("input_pwPanel");
  btn_exchanage->OnClick.Add(this, &UIWalletExchangeQBRToLP::StartExchange);
  input_exchangeQRB->OnValueChanged.Add(this, [this](const std::string&) { UpdateDispTotalLPField(); });
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIWalletExchangeQBRToLP::OnChangePlayerLP);
}

void UIWalletExchangeQBRToLP::Reset() {
  for (const auto& label :
       {label_exchangeRatioGuide, label_haveQRB, label_priceBasis, label_bonus, label_totalExchanageLP}) {
    label->SetPlainText("");
  }
  input_exchangeQRB->SetTextWithoutNotify("0");
  btn_exchanage->SetInteractable(false);
  input_pwPanel->Deactivate();
  input_pwPanel->SetPasswordHandler({this, &UIWalletExchangeQBRToLP::ReceivePWCallback});
  UIWalletOTPPanel::Instance()->SetAfterOTPCertificate({this, &UIWalletExchangeQBRToLP::AfterOTPCertificate});
  LoadInitData();
}

// Names the brand token itself: the shared request keeps the last symbol asked for, which would show another
// token's rate and balance under this popup's brand-token labels.
void UIWalletExchangeQBRToLP::LoadInitData() {
  auto& api = GetApi<API::ExchangeTokenInfo>();
  api.RequestData().symbol = PlayerInfo::QRB_SYMBOL;
  api.CompleteMsg = {this, &UIWalletExchangeQBRToLP::CompleteExchangeQrbInfo};
  api.Request();
}

// A term that does not read as a number stops the filling there, the button left off.
void UIWalletExchangeQBRToLP::CompleteExchangeQrbInfo(const API::ExchangeTokenInfoResponse& response) {
  const auto rate = ParseDouble(response.exchange_rate);
  if (!rate) return;
  _exchangeQRBToLPRate = *rate;
  label_exchangeRatioGuide->SetPlainText(Format("1QRB = {0}LP", _exchangeQRBToLPRate));
  const auto held = AmountText::Parse(response.user_qrb);
  if (!held) return;
  _haveQRB = *held;
  label_haveQRB->SetPlainText(Format("{0} QRB", _haveQRB.General()));
  label_priceBasis->SetPlainText(Format("{0} LP", _exchangeQRBToLPRate));
  label_bonus->SetPlainText(Format("{0}%", response.bonus_rate));
  const auto bonus = ParseDouble(response.bonus_rate);
  if (!bonus) return;
  f_exchangeBonus = static_cast<float>(*bonus) * 0.01f;
  label_totalExchanageLP->SetPlainText("");
  btn_exchanage->SetInteractable(true);
  UpdateDispTotalLPField();
}

std::string UIWalletExchangeQBRToLP::GetRequestExchangeQRBAmount() const {
  const std::string typed = input_exchangeQRB->Text();
  return typed.empty() ? "0" : Trim(typed);
}

// The bonus is held in single precision, as the server computes it.
std::optional<double> UIWalletExchangeQBRToLP::TotalPoints() const {
  const auto amount = AmountText::Parse(GetRequestExchangeQRBAmount());
  if (!amount) return std::nullopt;
  const double points = amount->ToDouble() * _exchangeQRBToLPRate;
  return points + points * static_cast<double>(f_exchangeBonus);
}

void UIWalletExchangeQBRToLP::UpdateDispTotalLPField() {
  if (const auto total = TotalPoints()) label_totalExchanageLP->SetPlainText(Format("{0:#,0} LP", *total));
}

// The held count of the brand token's own row, as the player record has it now: the first row may be another
// token's, whose count would then show as QRB. A record without that row has no count to show.
void UIWalletExchangeQBRToLP::OnChangePlayerLP() {
  const auto& tokens = PlayerInfo::GetInstnace()->PlayerData.myPage.symbol_list;
  const auto row = std::ranges::find(tokens, std::string_view(PlayerInfo::QRB_SYMBOL),
                                     &API::GetLoadDataResponse::TokenSymbolData::symbol);
  if (row != tokens.end()) label_haveQRB->SetPlainText(Format("{0:#,0} QRB", row->remainder_cnt));
}

void UIWalletExchangeQBRToLP::StartExchange() {
  if (!IsValidateInputQRB()) return;
  _exchangeQRB = input_exchangeQRB->Text();
  const std::string question =
      Format("{0} QRB를\n{1} LP로 교환하시겠습니까?", _exchangeQRB, Format("{0:#,0}", TotalPoints().value_or(0)));
  ShowMessageBox(question, {.a_labels = {"예", "아니오"},
                            .a_callbacks = {{this, &UIWalletExchangeQBRToLP::StartOTPValidate}, nullptr}});
}

bool UIWalletExchangeQBRToLP::RefuseAmount(const char* message) {
  ShowMessageBox(message);
  input_exchangeQRB->SetText("");
  return false;
}

bool UIWalletExchangeQBRToLP::IsValidateInputQRB() {
  const std::string typed = Trim(input_exchangeQRB->Text());
  if (typed.empty() || typed == "0") return RefuseAmount(kNoAmountMessage);
  const auto amount = AmountText::Parse(typed);
  if (!amount) return false;
  input_exchangeQRB->SetText(amount->General());
  // A negative amount counts as none: sent, it would ask the server to turn points back into tokens.
  if (amount->IsNegative()) return RefuseAmount(kNoAmountMessage);
  if (*amount > _haveQRB) {
    ShowMessageBox(kOverHeldMessage);
    return false;
  }
  return true;
}

void UIWalletExchangeQBRToLP::StartOTPValidate() {
  const auto otp = UIWalletOTPPanel::Instance();
  if (PlayerInfo::GetInstnace()->_b_hasOTPKey()) {
    otp->ChangeOTPValidateState(OTP_VALID_STATE::ONLY_WITHDRAW);
    return otp->LaunchPanel(true);
  }
  otp->ChangeOTPValidateState(OTP_VALID_STATE::REQUEST_SECRET_KEY);
  otp->RequestOTPKey();
}

void UIWalletExchangeQBRToLP::AfterOTPCertificate() {
  const auto otp = UIWalletOTPPanel::Instance();
  if (otp->GetOTPValidateState() == OTP_VALID_STATE::ONLY_WITHDRAW) input_pwPanel->LaunchPanel(true);
  otp->ChangeOTPValidateState(OTP_VALID_STATE::ONLY_WITHDRAW);
}

// The order carries no id, so the transport never sends it twice.
void UIWalletExchangeQBRToLP::ReceivePWCallback(const std::string& s_pw) {
  const auto otp = UIWalletOTPPanel::Instance();
  auto& api = GetApi<API::ExchangeTokenToLP>();
  const STRUCT_EXCHANGE_INFO order{.qrb = GetRequestExchangeQRBAmount(),
                                   .passwd = s_pw,
                                   .otp_number = otp->GetOTPNumber(),
                                   .otp_attempts_number = std::to_string(otp->GetAttemptOTPCnt())};
  api.RequestData().data = SealOrder(order);
  api.CompleteMsg = {this, &UIWalletExchangeQBRToLP::CompleteExchangeQrbToLP};
  api.Request();
}

// Both values go in as texts, so the patterns add no separators.
void UIWalletExchangeQBRToLP::CompleteExchangeQrbToLP(const API::ExchangeTokenToLPResponse& response) {
  ShowMessageBox(
      Format("{0:#,0} QRB를\n{1:#,0} LP로 교환 하였습니다", _exchangeQRB, std::to_string(response.exchanged_lp)));
  const auto player = PlayerInfo::GetInstnace();
  for (const auto& token : response.user_tokens) player->SetTokenCount(token.symbol, token.remainder_cnt);
  player->SetHaveLeafletPoint(response.user_lp);
  Reset();
  LaunchPanel(false);
}

}  // namespace Trovi
