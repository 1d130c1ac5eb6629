#include "wallet/wizards/steps/password_step.h"

#include "core/popup/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace Trovi {

WalletPasswordStep::WalletPasswordStep(Ref<WalletWizardPopUp> parent, Ref<SceneObject> panel, int codeState)
    : WalletWizardStep(panel), _parent(parent), _codeState(codeState) {
  _passwordInput = Child<InputField>(PASSWORD_INPUTFIELD);
  Child<Button>(OK_BTN)->OnClick.Add(this, &WalletPasswordStep::NextClick);
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &WalletPasswordStep::CloseClick);
}

void WalletPasswordStep::NextClick() {
  const std::string password = _passwordInput->Text();
  if (password.empty()) return ShowNoticeOnTop(EMPTY_PASSWORD);
  _parent->Password = password;
  _parent->ChangeState(_codeState);
}

void WalletPasswordStep::CloseClick() { _parent->Close(); }

}  // namespace Trovi
