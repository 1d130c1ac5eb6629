#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

#include "api/wallet.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {

BOOST_DESCRIBE_STRUCT(UIWalletWithDrawOTPCodeInputState::STRUCT_WITHDARW_INFO, (),
                      (symbol, to_address, amount, memo, passwd, otp_number))

namespace {

using STATE_TYPE = UIWalletWithDrawPopUp::STATE_TYPE;

// The balance and the fee, as the first two steps show them.
void ShowToken(SceneObject& panel, const UIWalletWithDrawPopUp& popup, std::string_view feeMessage) {
  const auto& token = popup.Token();
  panel.Child<Text>(UIWalletWithDrawInfoInputState::TOKEN_NAME_TEXT)->SetPlainText(token.TokenName);
  panel.Child(UIWalletWithDrawInfoInputState::CURRENT_TOKEN_BACK)->Child<Text>("Text")->SetPlainText(token.TokenCount);
  panel.Child<Text>(UIWalletWithDrawInfoInputState::TRANSFER_FEE_TEXT)
      ->SetPlainText(Format(feeMessage, token.WithDrawCommisionSymbol, token.WithDrawCommision));
}

}  // namespace

void UIWalletWithDrawPopUp::Init() {
  AddStep<UIWalletWithDrawInfoInputState>(this);
  AddStep<UIWalletWithDrawConfirmState>(this);
  AddStep<UIWalletWithDrawPasswordInputState>(this);
  AddStep<UIWalletWithDrawOTPCodeInputState>(this);
}

void UIWalletWithDrawPopUp::Show(const UIWalletWithDrawPopUpParam& parameter) {
  UIPopupBase::Show();
  _token = parameter;
  ChangeState(STATE_TYPE::WITH_DRAW_INFO_INPUT);
}

UIWalletWithDrawInfoInputState::UIWalletWithDrawInfoInputState(Ref<UIWalletWithDrawPopUp> parent,
                                                               Ref<SceneObject> panel)
    : UIWalletWithDrawStateBase(panel), _parent(parent) {
  _countInput = Child<InputField>(COUNT_INPUT_FIELD);
  _countInput->OnValueChanged.Add(this, &UIWalletWithDrawInfoInputState::CountInputChanged);
  Child<Button>(WITH_DRAW_BTN)->OnClick.Add(this, &UIWalletWithDrawInfoInputState::WithDrawClick);
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIWalletWithDrawInfoInputState::CloseClick);
}

void UIWalletWithDrawInfoInputState::Enter() {
  UIWalletWithDrawStateBase::Enter();
  ShowToken(*_gameObject, *_parent, FEE_MSG);
}

void UIWalletWithDrawInfoInputState::CountInputChanged(const std::string& msg) {
  _filter.Check(*_countInput, msg, _parent->Token().TokenCount);
}

void UIWalletWithDrawInfoInputState::WithDrawClick() {
  const auto& token = _parent->Token();
  const std::optional<AmountText> amount = AmountText::Parse(_countInput->Text());
  const std::optional<AmountText> held = AmountText::Parse(token.TokenCount);
  if (!amount || !held) return;
  if (*amount > *held) return ShowNoticeOnTop(AmountFilter::MORE_THAN_HELD);
  const std::optional<AmountText> minimum = AmountText::Parse(token.MinimumWithDrawAmount);
  if (!minimum) return;
  if (*amount < *minimum) return ShowNoticeOnTop(Format(BELOW_MINIMUM, minimum->General(), token.TokenName));
  const std::string address = Child<InputField>(ADDRESS_INPUT_FIELD)->Text();
  if (address.empty()) return ShowNoticeOnTop(NO_ADDRESS);
  _parent->InputTokenCount = _countInput->Text();
  _parent->DepositAddress = address;
  _parent->Memo = Child<InputField>(MEMO_INPUT_FIELD)->Text();
  _parent->ChangeState(STATE_TYPE::WITH_DRAW_CONFIRM);
}

UIWalletWithDrawConfirmState::UIWalletWithDrawConfirmState(Ref<UIWalletWithDrawPopUp> parent, Ref<SceneObject> panel)
    : UIWalletWithDrawStateBase(panel), _parent(parent) {
  Child<Button>(NEXT_BTN)->OnClick.Add(this, &UIWalletWithDrawConfirmState::NextClick);
  Child<Button>(UIWalletWithDrawInfoInputState::CLOSE_BTN)
      ->OnClick.Add(this, &UIWalletWithDrawConfirmState::CloseClick);
}

void UIWalletWithDrawConfirmState::Enter() {
  UIWalletWithDrawStateBase::Enter();
  ShowToken(*_gameObject, *_parent, FEE_MSG);
  const auto show = [&](const char* line, std::string_view text) {
    _gameObject->Child(line)->Child<Text>(TEXT)->SetPlainText(text);
  };
  show(TOKEN_INFO_TEXT, Format(TOKEN_INFO_MSG, _parent->Token().TokenName));
  show(DEPOSITADDRESS_TEXT, _parent->DepositAddress);
  show(WITHDRAW_ADDRESS_TEXT, PlayerInfo::GetInstnace()->_s_walletAddress());
}

UIWalletWithDrawPasswordInputState::UIWalletWithDrawPasswordInputState(Ref<UIWalletWithDrawPopUp> parent,
                                                                       Ref<SceneObject> panel)
    : WalletPasswordStep(parent, panel, static_cast<int>(STATE_TYPE::OTP_CODE_INPUT)) {}

UIWalletWithDrawOTPCodeInputState::UIWalletWithDrawOTPCodeInputState(Ref<UIWalletWithDrawPopUp> parent,
                                                                     Ref<SceneObject> panel)
    : WalletCodeStep(parent, panel, CODE_INPUTFIELD, "OK_Btn", SubmitRule::WholeNumberThenSix), _popup(parent) {}

void UIWalletWithDrawOTPCodeInputState::SendOrder(const std::string& code) {
  auto& api = GetApi<API::WalletWithDraw>();
  api.RequestData().data = SealOrder(STRUCT_WITHDARW_INFO{.symbol = _popup->Token().TokenName,
                                                          .to_address = _popup->DepositAddress,
                                                          .amount = _popup->InputTokenCount,
                                                          .memo = _popup->Memo,
                                                          .passwd = _popup->Password,
                                                          .otp_number = code});
  api.Request();
}

}  // namespace Trovi
