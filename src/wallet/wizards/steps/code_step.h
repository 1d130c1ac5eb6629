#pragma once

#include <string>

#include "wallet/wizards/wizard_popup.h"

namespace engine {
class InputField;
}

namespace Trovi {

// The six-digit code step of the wallet's wizards: a field that takes whole numbers of at most six characters, and a
// submit button that seals the wizard's order with the code.
class WalletCodeStep : public WalletWizardStep {
 public:
  // What the submit button asks of the field before the order goes.
  enum class SubmitRule {
    WholeNumberThenSix,  // the withdrawal: a field that is no number does nothing
    Six,
  };

  static constexpr char CODE_INPUTFIELD[] = "Code_InputField";
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char NUMBERS_ONLY[] = "숫자만 입력 가능 합니다";
  static constexpr char SIX_AT_MOST[] = "6자리 까지 입력 가능합니다";
  static constexpr char SIX_NEEDED[] = "OTP 코드 6자리를 입력해 주세요";

  // `codeField` is "Code_InputField" under the name each wizard gives it.
  WalletCodeStep(Ref<WalletWizardPopUp> parent, Ref<SceneObject> panel, std::string_view codeField,
                 std::string_view submitButton, SubmitRule rule);

  // Every change of the field, also those that it makes itself.
  void InputChanged(const std::string& msg);
  // "OK_Btn", or "Confirm_Btn" in the OTP registration.
  void SubmitClick();
  void CloseClick();

 protected:
  // Seals the wizard's order with the code, as typed, and sends it.
  virtual void SendOrder(const std::string& code) = 0;
  // Empties the field and the last accepted text.
  void Clear();

  Ref<WalletWizardPopUp> _parent;
  Ref<InputField> _codeInput;
  std::string _prevText;

 private:
  void Restore(const char* notice);

  SubmitRule _rule;
};

}  // namespace Trovi
