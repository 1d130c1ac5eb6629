/*
 * Takes the typed password, trims it and passes it to the handler set through SetPasswordHandler;
 * an entry of spaces alone counts as empty and gets a message instead.
 */
#include "wallet/older/ui_wallet_password_step.h"

#include "core/overlay/message_box.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace Trovi {

void UIWalletPasswordStep::AddEvent() {
  UIWalletPopupBase::AddEvent();
  btn_ok = Child<Button>("btn_ok");
  input_pw = Child<InputField>("input_pw");
  btn_ok->OnClick.Add(this, &UIWalletPasswordStep::Confirm);
}

void UIWalletPasswordStep::SetStage() {
  f_bgInitAlpha = 0.7f;
  // Each opening starts blank, so no earlier password stays in the field.
  input_pw->SetText("");
  input_pw->Focus();
  btn_ok->SetInteractable(true);
}

void UIWalletPasswordStep::Confirm() {
  const std::string password = Trim(input_pw->Text());
  if (password.empty()) return ShowMessageBox(kNoPasswordMessage);
  if (cb_func) cb_func(password);
}

}  // namespace Trovi
