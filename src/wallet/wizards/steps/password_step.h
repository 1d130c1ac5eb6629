#pragma once

#include "wallet/wizards/wizard_popup.h"

namespace engine {
class InputField;
}

namespace Trovi {

// The account password step of the withdraw and exchange wizards: "Password_InputField", "OK_Btn" and "Close_Btn".
// It keeps the password in the wizard and moves on to the code step; the server judges it.
class WalletPasswordStep : public WalletWizardStep {
 public:
  static constexpr char PASSWORD_INPUTFIELD[] = "Password_InputField";
  static constexpr char OK_BTN[] = "OK_Btn";
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char EMPTY_PASSWORD[] = "비밀번호를 입력해 주세요";

  WalletPasswordStep(Ref<WalletWizardPopUp> parent, Ref<SceneObject> panel, int codeState);

  void NextClick();
  void CloseClick();

 private:
  Ref<WalletWizardPopUp> _parent;
  Ref<InputField> _passwordInput;
  int _codeState;
};

}  // namespace Trovi
