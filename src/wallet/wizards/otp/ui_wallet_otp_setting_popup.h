#pragma once

#include <string>

#include "records/wallet.h"
#include "wallet/wizards/steps/code_step.h"
#include "wallet/wizards/wizard_popup.h"

namespace Trovi {

// Binds an authenticator app to the account: the server makes a secret, the player copies it into the app, and a
// code from it proves the binding. The command's own success handling closes it; what asked for the registration goes
// on once the player has read that it went through.
class UIWalletOTPSettingPopUp final : public WalletWizardPopUp {
 public:
  enum class STATE_TYPE { OTP_DOWNLOAD, OTP_SECRET_KEY, OTP_CODE_INPUT, MAX_TYPE };
  static constexpr char CLOSE_BTN[] = "Close_Btn";

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  void ChangeState(STATE_TYPE stateType) { WalletWizardPopUp::ChangeState(static_cast<int>(stateType)); }
  void CloseClick() { Close(); }
  void Registered() { _registered = true; }

  // The secret after deciphering; only this popup and the step-3 order hold it.
  std::string Secret;
  // Runs after a registration, as its notice closes; set by the opener, dropped at every close.
  Action AfterRegistration;

 private:
  void GoOn();

  bool _registered = false;
};

// Step 1: asks the server for a secret.
class UIWalletOTPDownloadState final : public WalletWizardStep {
 public:
  static constexpr char NEXT_BTN[] = "Next_Btn";
  static constexpr char BAD_SECRET[] = "OTP 키를 받지 못했습니다.\n잠시 후 다시 시도해 주세요.";

  UIWalletOTPDownloadState(Ref<UIWalletOTPSettingPopUp> parent, Ref<SceneObject> panel);

  void NextClick();
  void CompleteUIWalletOTPDownloadState(const API::MakeOtpSecretResponse& reply);

 private:
  Ref<UIWalletOTPSettingPopUp> _parent;
};

// Step 2: shows the secret and puts it on the clipboard, then sends the player to the authenticator's store page.
class UIWalletOTPCertificationState final : public WalletWizardStep {
 public:
  static constexpr char NUMERBACK_IMG[] = "NumberBack_Img";
  static constexpr char CONFIRM_BTN[] = "Confirm_Btn";
  static constexpr char COPY_BTN[] = "Copy_Btn";
  static constexpr char COPIED[] = "클립 보드에 복사 되었습니다 !";
  static constexpr char AUTHENTICATOR_STORE_PAGE[] = "market://details?id=com.google.android.apps.authenticator2";

  UIWalletOTPCertificationState(Ref<UIWalletOTPSettingPopUp> parent, Ref<SceneObject> panel);

  void Enter() override;
  void CopyClick();
  void ConfirmClick();

 private:
  Ref<UIWalletOTPSettingPopUp> _parent;
};

// Step 3: the code that proves the binding.
class UIWalletOTPCodeInputState final : public WalletCodeStep {
 public:
  static constexpr char CODE_INPUT_FIELD[] = "Code_InputField";
  static constexpr char CONFIRM_BTN[] = "Confirm_Btn";

  struct STRUCDT_VALID_OPT_NUMBER_INFO {
    std::string number;
    std::string secret;
  };

  UIWalletOTPCodeInputState(Ref<UIWalletOTPSettingPopUp> parent, Ref<SceneObject> panel);

  void Enter() override;
  void ConfirmClick() { SubmitClick(); }

 private:
  void SendOrder(const std::string& code) override;

  Ref<UIWalletOTPSettingPopUp> _popup;
};

}  // namespace Trovi
