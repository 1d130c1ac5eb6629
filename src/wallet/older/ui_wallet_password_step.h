#pragma once

#include <string>

#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class InputField;
}

namespace Trovi {

// The last step of an older wallet order: the member's password, handed on trimmed.
class UIWalletPasswordStep : public UIWalletPopupBase {
 public:
  static constexpr char kNoPasswordMessage[] = "비밀번호를 입력하세요";

  void SetStage() override;
  void SetPasswordHandler(Callback<void(const std::string&)> handler) { cb_func = std::move(handler); }

 protected:
  void AddEvent() override;

 private:
  void Confirm();

  Ref<Button> btn_ok;
  Ref<InputField> input_pw;
  Callback<void(const std::string&)> cb_func;
};

}  // namespace Trovi
