#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "records/wallet.h"
#include "wallet/wizards/amount_text.h"
#include "wallet/wizards/steps/code_step.h"
#include "wallet/wizards/steps/password_step.h"
#include "wallet/wizards/wizard_popup.h"

namespace Trovi {

// Turns an amount of one token into TP at the server's rate and bonus: the amount, with the points it makes shown as
// the player types; the account password; the OTP code, which sends one sealed order.
class UIWalletLPExChangePopUp final : public WalletWizardPopUp {
 public:
  enum class STATE_TYPE { EXCHANGE_INFO_INPUT, PASSWORD_INPUT, OTP_CODE_INPUT, MAX_TYPE };

  struct UIWalletLPExChangePopUpParam : UIPopUpParameterBase {
    std::string Symbol;
  };
  static UIWalletLPExChangePopUpParam& Param() { return PerRun<UIWalletLPExChangePopUpParam>(); }

  void Init() override;
  // Asks for the token's terms; no step shows until they come.
  void Show(const UIWalletLPExChangePopUpParam& parameter);
  void CompleteExchangeTokenInfo(const API::ExchangeTokenInfoResponse& reply);
  void ChangeState(STATE_TYPE stateType) { WalletWizardPopUp::ChangeState(static_cast<int>(stateType)); }

  const API::ExchangeTokenInfoResponse& Data() const { return _data; }

  std::string Count;  // the amount as typed

 private:
  API::ExchangeTokenInfoResponse _data;
};

// The exchange's steps stand on the one step base of the wallet's wizards, which the withdraw and OTP wizards share.
using UIWalletLPExChangeStateBase = WalletWizardStep;

// Step 1: the amount, the rate and bonus, and the points that it makes.
class UIWalletLPExChangeInfoInputState final : public UIWalletLPExChangeStateBase {
 public:
  static constexpr char TITLE_TEXT[] = "Title_Text";
  static constexpr char EXCHANGE_TEXT[] = "Exchange_Text";
  static constexpr char INPUT_TEXT[] = "Input_Text";
  static constexpr char DESCRIPTION_TEXT[] = "Desc_Text";
  static constexpr char TOKEN_COUNT_TEXT[] = "TokenCount_Text";
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char NEXT_BTN[] = "Next_Btn";
  static constexpr char INPUT_FIELD_GROUP[] = "InputField_Group";
  static constexpr char COUNT_IMG[] = "Count_Img";
  static constexpr char EXCHANGE_INPUT_FIELD[] = "Exchange_InputField";
  static constexpr char STANDARD_PRICE_IMG[] = "StandardPrice_Img";
  static constexpr char BONUS_IMG[] = "Bonus_Img";
  static constexpr char TOTAL_LP_IMG[] = "TotalLP_Img";
  static constexpr char TEXT[] = "Text";
  static constexpr char EXCHANGE_TITLE[] = "{0}, Quillvane 포인트(TP)로 교환";
  static constexpr char EXCHANGE_MSG[] = "{0}{1} = {2}TP";
  static constexpr char EXCHANGE_DESCRIPTION_MSG[] =
      "{0}를 TP로 교환할 수 있습니다.\n{0}의 현재 시세에 따라 금액이 변동 될 수 있습니다.";
  static constexpr char INPUT_MSG[] = "{0} 입력";
  static constexpr char TOKEN_COUNT_MSG[] = "보유 {0}";

  UIWalletLPExChangeInfoInputState(Ref<UIWalletLPExChangePopUp> parent, Ref<SceneObject> panel);

  void Enter() override;
  void CountInputChanged(const std::string& msg);
  void NextClick();
  void CloseClick() { _parent->Close(); }

 private:
  // The text inside one of the input group's boxes.
  void ShowInBox(const char* box, std::string_view text);

  Ref<UIWalletLPExChangePopUp> _parent;
  Ref<InputField> _countInput;
  AmountFilter _filter{true};  // a negative amount would make negative points
};

// Step 2.
class UIWalletLPExChangePasswordInputState final : public WalletPasswordStep {
 public:
  UIWalletLPExChangePasswordInputState(Ref<UIWalletLPExChangePopUp> parent, Ref<SceneObject> panel);
};

// Step 3: the code, which sends the order.
class UIWalletLPExChangeOTPCodeInputState final : public WalletCodeStep {
 public:
  static constexpr char EXCHANGED[] = "{0:#,0} {1}를\n{2:#,0} TP로 교환 하였습니다";

  struct STRUCT_EXCHANGE_INFO {
    std::string symbol;
    std::string token_count;
    std::string passwd;
    std::string otp_number;
  };

  UIWalletLPExChangeOTPCodeInputState(Ref<UIWalletLPExChangePopUp> parent, Ref<SceneObject> panel);

  void NextClick() { SubmitClick(); }
  void CompleteExchangeTokenToLP(const API::ExchangeTokenToLPResponse& reply);

 private:
  void SendOrder(const std::string& code) override;

  Ref<UIWalletLPExChangePopUp> _popup;
};

}  // namespace Trovi
