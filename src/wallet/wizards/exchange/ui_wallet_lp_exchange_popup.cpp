/*
 * Leads the member through exchanging a token for points in three steps: amount, password and
 * one-time code. Show asks the server for the token's balance, rate and bonus, and the first step
 * opens only when the answer is in. The popup carries what the steps share: NextClick leaves the
 * amount in Count, and SendOrder joins it with the symbol, the password and the code into one
 * sealed order. The reply to that order closes the popup.
 */
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"

#include <cmath>

#include "api/wallet.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {

// Boost.Describe knows only the members listed here, so a field added to the struct but not to
// this list stays invisible to code that walks its description.
BOOST_DESCRIBE_STRUCT(UIWalletLPExChangeOTPCodeInputState::STRUCT_EXCHANGE_INFO, (),
                      (symbol, token_count, passwd, otp_number))

namespace {

using STATE_TYPE = UIWalletLPExChangePopUp::STATE_TYPE;

// The rate and the bonus are plain numbers, exponent and all: unlike the amount, neither goes back in the order.
double NumberOr0(std::string_view text) { return ParseDouble(text).value_or(0); }

}  // namespace

void UIWalletLPExChangePopUp::Init() {
  AddStep<UIWalletLPExChangeInfoInputState>(this);
  AddStep<UIWalletLPExChangePasswordInputState>(this);
  AddStep<UIWalletLPExChangeOTPCodeInputState>(this);
}

void UIWalletLPExChangePopUp::Show(const UIWalletLPExChangePopUpParam& parameter) {
  UIPopupBase::Show();
  // Leaves the step of an earlier showing, so that none is current while the request is out.
  ExitState();
  auto& api = GetApi<API::ExchangeTokenInfo>();
  api.RequestData().symbol = parameter.Symbol;
  api.CompleteMsg = {this, &UIWalletLPExChangePopUp::CompleteExchangeTokenInfo};
  api.Request();
}

void UIWalletLPExChangePopUp::CompleteExchangeTokenInfo(const API::ExchangeTokenInfoResponse& reply) {
  // Stored before the state changes, because the first step's Enter reads it through Data.
  _data = reply;
  ChangeState(STATE_TYPE::EXCHANGE_INFO_INPUT);
}

UIWalletLPExChangeInfoInputState::UIWalletLPExChangeInfoInputState(Ref<UIWalletLPExChangePopUp> parent,
                                                                   Ref<SceneObject> panel)
    : UIWalletLPExChangeStateBase(panel), _parent(parent) {
  _countInput = Child(INPUT_FIELD_GROUP)->Child<InputField>(EXCHANGE_INPUT_FIELD);
  _countInput->OnValueChanged.Add(this, &UIWalletLPExChangeInfoInputState::CountInputChanged);
  Child<Button>(NEXT_BTN)->OnClick.Add(this, &UIWalletLPExChangeInfoInputState::NextClick);
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIWalletLPExChangeInfoInputState::CloseClick);
}

// The boxes each hold a child of the same name, TEXT, so the box has to be found first.
void UIWalletLPExChangeInfoInputState::ShowInBox(const char* box, std::string_view text) {
  Child(INPUT_FIELD_GROUP)->Child(box)->Child<Text>(TEXT)->SetPlainText(text);
}

void UIWalletLPExChangeInfoInputState::Enter() {
  UIWalletLPExChangeStateBase::Enter();
  const auto& data = _parent->Data();
  Child<Text>(TITLE_TEXT)->SetPlainText(Format(EXCHANGE_TITLE, data.symbol));
  ShowInBox(COUNT_IMG, data.token_count);
  Child<Text>(EXCHANGE_TEXT)->SetPlainText(Format(EXCHANGE_MSG, 1, data.symbol, data.exchange_rate));
  ShowInBox(STANDARD_PRICE_IMG, Format("{0} TP", data.exchange_rate));
  ShowInBox(BONUS_IMG, Format("{0}%", data.bonus_rate));
  ShowInBox(TOTAL_LP_IMG, "0TP");
  Child<Text>(INPUT_TEXT)->SetPlainText(Format(INPUT_MSG, data.symbol));
  Child<Text>(DESCRIPTION_TEXT)->SetPlainText(Format(EXCHANGE_DESCRIPTION_MSG, data.symbol));
  Child<Text>(TOKEN_COUNT_TEXT)->SetPlainText(Format(TOKEN_COUNT_MSG, data.symbol));
}

void UIWalletLPExChangeInfoInputState::CountInputChanged(const std::string& msg) {
  const auto& data = _parent->Data();
  // A refused change leaves the total as it stands. An emptied field is accepted as zero and
  // brings the total back to 0.
  if (!_filter.Check(*_countInput, msg, data.token_count)) return;
  const double base = _filter.Amount().ToDouble() * NumberOr0(data.exchange_rate);
  // The bonus is a percentage on top of the base: 10 tokens at a rate of 2.5 make 25, a bonus of
  // 10 adds 2.5, and 27.5 is shown as "28 TP". An unreadable rate gives 0, an unreadable bonus
  // just adds nothing. The total is for display; the order does not carry it.
  const double total = base + NumberOr0(data.bonus_rate) / 100 * base;
  ShowInBox(TOTAL_LP_IMG, Format("{0:#,0} TP", std::round(total)));
}

void UIWalletLPExChangeInfoInputState::NextClick() {
  // Parsed afresh from the field instead of taken from the filter, which counts an empty field as
  // zero: here an empty field is no amount, and the click does nothing.
  const std::optional<AmountText> amount = AmountText::Parse(_countInput->Text());
  const std::optional<AmountText> held = AmountText::Parse(_parent->Data().token_count);
  if (!amount || !held) return;
  if (amount->IsNegative()) return ShowNoticeOnTop(AmountFilter::NUMBERS_ONLY);  // negative points, as in the filter
  if (*amount > *held) return ShowNoticeOnTop(AmountFilter::MORE_THAN_HELD);
  // The text is kept as typed, not in its General form: "10.0" goes into the order and the closing
  // notice as "10.0".
  _parent->Count = _countInput->Text();
  _parent->ChangeState(STATE_TYPE::PASSWORD_INPUT);
}

// The shared password step gets the code step's state as a plain int, so it need not know this
// popup's enum.
UIWalletLPExChangePasswordInputState::UIWalletLPExChangePasswordInputState(Ref<UIWalletLPExChangePopUp> parent,
                                                                           Ref<SceneObject> panel)
    : WalletPasswordStep(parent, panel, static_cast<int>(STATE_TYPE::OTP_CODE_INPUT)) {}

// _popup keeps the parent under its own type, through which SendOrder reaches Data, Count and
// Password.
UIWalletLPExChangeOTPCodeInputState::UIWalletLPExChangeOTPCodeInputState(Ref<UIWalletLPExChangePopUp> parent,
                                                                         Ref<SceneObject> panel)
    : WalletCodeStep(parent, panel, CODE_INPUTFIELD, "OK_Btn", SubmitRule::Six), _popup(parent) {}

void UIWalletLPExChangeOTPCodeInputState::SendOrder(const std::string& code) {
  auto& api = GetApi<API::ExchangeTokenToLP>();
  // The symbol comes from the server's answer, not from the parameter given to Show.
  api.RequestData().data = SealOrder(STRUCT_EXCHANGE_INFO{
      .symbol = _popup->Data().symbol, .token_count = _popup->Count, .passwd = _popup->Password, .otp_number = code});
  api.Request();
  api.CompleteMsg = {this, &UIWalletLPExChangeOTPCodeInputState::CompleteExchangeTokenToLP};
}

// All three go in as texts, so the number patterns change nothing.
void UIWalletLPExChangeOTPCodeInputState::CompleteExchangeTokenToLP(const API::ExchangeTokenToLPResponse& reply) {
  // The points are the server's own figure, which may differ from the total worked out while
  // typing.
  ShowNoticeOnTop(Format(EXCHANGED, _popup->Count, _popup->Data().symbol, std::to_string(reply.exchanged_lp)));
  _popup->Close();
}

}  // namespace Trovi
