#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "wallet/wizards/amount_text.h"
#include "wallet/wizards/steps/code_step.h"
#include "wallet/wizards/steps/password_step.h"
#include "wallet/wizards/wizard_popup.h"

namespace Trovi {

// Sends tokens from the member's wallet to an outside address: the amount, address and memo; a confirmation; the
// account password; the OTP code, which sends one sealed order. The command's own success handling closes it.
class UIWalletWithDrawPopUp final : public WalletWizardPopUp {
 public:
  enum class STATE_TYPE { WITH_DRAW_INFO_INPUT, WITH_DRAW_CONFIRM, PASSWORD_INPUT, OTP_CODE_INPUT, MAX_TYPE };

  // All texts as the server sent them.
  struct UIWalletWithDrawPopUpParam : UIPopUpParameterBase {
    std::string TokenName;
    std::string TokenCount;
    std::string WithDrawCommisionSymbol;
    std::string WithDrawCommision;
    std::string MinimumWithDrawAmount;
  };
  static UIWalletWithDrawPopUpParam& Param() { return PerRun<UIWalletWithDrawPopUpParam>(); }

  void Init() override;
  void Show(const UIWalletWithDrawPopUpParam& parameter);
  void ChangeState(STATE_TYPE stateType) { WalletWizardPopUp::ChangeState(static_cast<int>(stateType)); }

  const UIWalletWithDrawPopUpParam& Token() const { return _token; }

  std::string InputTokenCount;
  std::string DepositAddress;
  std::string Memo;

 private:
  UIWalletWithDrawPopUpParam _token;
};

// The withdrawal's steps stand on the one step base of the wallet's wizards, which the exchange and OTP wizards share.
using UIWalletWithDrawStateBase = WalletWizardStep;

// Step 1: the amount, the destination and a memo.
class UIWalletWithDrawInfoInputState final : public UIWalletWithDrawStateBase {
 public:
  static constexpr char TOKEN_NAME_TEXT[] = "TokenName_Text";
  static constexpr char CURRENT_TOKEN_BACK[] = "CurrentTokenBack_Img";
  static constexpr char COUNT_INPUT_FIELD[] = "Count_InputField";
  static constexpr char ADDRESS_INPUT_FIELD[] = "Address_InputField";
  static constexpr char MEMO_INPUT_FIELD[] = "Memo_InputField";
  static constexpr char TRANSFER_FEE_TEXT[] = "TransferFee_Text";
  static constexpr char WITH_DRAW_BTN[] = "WithDraw_Btn";
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char FEE_MSG[] = "송금 수수료:{0} {1:#,###}";
  static constexpr char BELOW_MINIMUM[] = "최소 {0}{1} 이상 출금 가능합니다.";
  static constexpr char NO_ADDRESS[] = "입금 주소를 입력해 주세요.";

  UIWalletWithDrawInfoInputState(Ref<UIWalletWithDrawPopUp> parent, Ref<SceneObject> panel);

  void Enter() override;
  void CountInputChanged(const std::string& msg);
  void WithDrawClick();
  void CloseClick() { _parent->Close(); }

 private:
  Ref<UIWalletWithDrawPopUp> _parent;
  Ref<InputField> _countInput;
  AmountFilter _filter{false};
};

// Step 2: what will be sent where, before the password.
class UIWalletWithDrawConfirmState final : public UIWalletWithDrawStateBase {
 public:
  static constexpr char TOKEN_INFO_TEXT[] = "TokenInfo_Text";
  static constexpr char DEPOSITADDRESS_TEXT[] = "DepositAddress_Text";
  static constexpr char WITHDRAW_ADDRESS_TEXT[] = "WithDrawAddress_Text";
  static constexpr char TEXT[] = "Text";
  static constexpr char NEXT_BTN[] = "Next_Btn";
  static constexpr char FEE_MSG[] = "송금 수수료:{0} {1}";
  static constexpr char TOKEN_INFO_MSG[] = "{0}거래";

  UIWalletWithDrawConfirmState(Ref<UIWalletWithDrawPopUp> parent, Ref<SceneObject> panel);

  void Enter() override;
  void NextClick() { _parent->ChangeState(UIWalletWithDrawPopUp::STATE_TYPE::PASSWORD_INPUT); }
  void CloseClick() { _parent->Close(); }

 private:
  Ref<UIWalletWithDrawPopUp> _parent;
};

// Step 3.
class UIWalletWithDrawPasswordInputState final : public WalletPasswordStep {
 public:
  UIWalletWithDrawPasswordInputState(Ref<UIWalletWithDrawPopUp> parent, Ref<SceneObject> panel);
};

// Step 4: the code, which sends the order.
class UIWalletWithDrawOTPCodeInputState final : public WalletCodeStep {
 public:
  struct STRUCT_WITHDARW_INFO {
    std::string symbol;
    std::string to_address;
    std::string amount;
    std::string memo;
    std::string passwd;
    std::string otp_number;
  };

  UIWalletWithDrawOTPCodeInputState(Ref<UIWalletWithDrawPopUp> parent, Ref<SceneObject> panel);

  void NextClick() { SubmitClick(); }

 private:
  void SendOrder(const std::string& code) override;

  Ref<UIWalletWithDrawPopUp> _popup;
};

}  // namespace Trovi
