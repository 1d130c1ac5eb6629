/*
 * Declares the withdrawal popup as a small state machine: _curState decides which of the code
 * field and the step buttons take input. A click method checks the state and the input before it
 * sends a request or asks for confirmation. The answer comes back through a CompleteMsg method,
 * which may move the state on or back.
 */
#pragma once

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

struct ResponseBase;

// Ends the membership, once the member has proved the phone by a texted code and given the password.
class UIWithdrawalPopUp final : public UIPopupBase {
 public:
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char PASSWORD_INPUT_FIELD[] = "Password_InputField";
  static constexpr char PHONE_NUMBER_IMG[] = "PhoneNumber_Img";
  static constexpr char AUTHORIZATION_CODE_INPUTFIELD[] = "AuthorizationCode_InputField";
  static constexpr char WITHDRAW_BTN[] = "WithDraw_btn";

  // MAX_STATE matches no step, so ChangeState disables the code field and the three step buttons
  // for it.
  enum class STATE { READY_STATE, CERT_NO_REQUEST, CERT_NO_SUCCESS, MAX_STATE };

  void Init() override;
  void Show();

  void ChangeState(STATE state);
  STATE CurrentState() const { return _curState; }

  void ReceiveBtnClick();
  void CertNoConfirmBtnClick();
  // Serves the send and the check alike: in READY_STATE the answer belongs to a send.
  void WithDrawSMSCertificationCompleteMsg(const ResponseBase& reply);
  void WithDrawBtnClick();
  void WithDrawComfirm();
  void WithDrawMemberCompleteMsg(const ResponseBase& reply);
  void OnClickCloseBtn() { Close(); }

 private:
  // An empty code asks for a new text message; any other is sent to be checked.
  void SendCertification(const std::string& code);

  Ref<InputField> _passwrodInputField;
  Ref<Text> _phoneNumberText;
  Ref<InputField> _certNoInputField;
  Ref<Button> _receiveBtn;
  Ref<Button> _confirmBtn;
  Ref<Button> _withDrawBtn;
  STATE _curState = STATE::READY_STATE;
};

}  // namespace Trovi
