#pragma once

#include "core/popup/ui_popup_base.h"

namespace engine {
class InputField;
}

namespace Trovi {

// Changes the member's password. ModifyMember's own reply handling keeps the new login token and closes it.
class UIChangePasswordPopUp final : public UIPopupBase {
 public:
  static constexpr char BLOCK_IMG[] = "Block_Img";
  static constexpr char BACK_BTN[] = "Back_Btn";
  static constexpr char ORIGIN_PASSWORD_INPUT_FIELD[] = "Origin_Password_InputField";
  static constexpr char PASSWORD_INPUT_FIELD[] = "Password_InputField";
  static constexpr char PASSWORD_CONFIRM_INPUT_FIELD[] = "Password_Confirm_InputField";
  static constexpr char SEND_BTN[] = "Send_Btn";

  void Init() override;
  void Show();

  void Send();

 private:
  Ref<InputField> _originPasswordInputField;
  Ref<InputField> _passwordInputField;
  Ref<InputField> _passwordConfirmInputField;
};

}  // namespace Trovi
