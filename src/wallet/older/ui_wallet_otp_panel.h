#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

// The one-time password of the older withdraw and exchange. For a member without a secret it fetches one and walks
// through the authenticator's set-up to the first code, which the server checks; for a member with one it only takes
// the code, for the owner's own order to carry.
class UIWalletOTPPanel final : public UIWalletPopupBase {
 public:
  enum class OTP_VALID_STATE { REQUEST_SECRET_KEY, ONLY_WITHDRAW };
  enum class OTPPANEL_POPUP { SETTING, INPUT_2FA_CODE, CONFIRM_AUTHCODE };
  // The registration check, as its JSON is written.
  struct STRUCDT_VALID_OPT_NUMBER_INFO {
    std::string number, attempts_number, secret;
  };
  static constexpr char kAuthenticatorStorePage[] = "market://details?id=com.google.android.apps.authenticator2";
  static constexpr char kBadSecretNotice[] = "OTP 키를 받지 못했습니다. 잠시 후 다시 시도해 주세요.";

  static Ref<UIWalletOTPPanel> Instance();

  void SetStage() override;
  void LaunchPopup(OTPPANEL_POPUP genre);
  void RequestOTPKey();
  void RequestValidateCertificateCode(const std::string& s_inputOTPCode, int i_attemptNum);

  void ChangeOTPValidateState(OTP_VALID_STATE state) { _otpValidState = state; }
  OTP_VALID_STATE GetOTPValidateState() const { return _otpValidState; }
  const std::string& GetOTPNumber() const { return s_inputOTPCode; }
  int GetAttemptOTPCnt() const { return i_attemptOTPCnt; }
  const std::string& _s_otpSecretKey() const { return s_otpSecretKey; }
  void DataProvider(std::string secret) { s_otpSecretKey = std::move(secret); }
  void SetAfterOTPCertificate(Action continuation) { cb_afterOTPCertificate = std::move(continuation); }
  Ref<UIWalletPopupBase> CurrentStep() const { return curActivePopup; }

  // Puts the secret on the clipboard, false when there is none; the clipboard is cleared again when the panel goes,
  // unless it has changed, so that the secret does not stay readable there by every other app.
  bool CopySecret();
  static void OpenAuthenticatorStore();

 protected:
  void AddEvent() override;
  void OnDisable() override;

 private:
  void CompleteMakeOtpSecret(const API::MakeOtpSecretResponse& response);
  void CompleteVerifyOtpNumber();

  Ref<UIWalletPopupBase> setting_panel;
  Ref<UIWalletPopupBase> input_2facodepanel;
  Ref<UIWalletPopupBase> confirm_authcodePanel;
  Ref<UIWalletPopupBase> curActivePopup;
  OTP_VALID_STATE _otpValidState = OTP_VALID_STATE::ONLY_WITHDRAW;
  Action cb_afterOTPCertificate;
  std::string s_otpSecretKey;
  int i_attemptOTPCnt = 0;
  std::string s_inputOTPCode;
};

BOOST_DESCRIBE_STRUCT(UIWalletOTPPanel::STRUCDT_VALID_OPT_NUMBER_INFO, (), (number, attempts_number, secret))

// Step one of the set-up: install an authenticator.
class UIWalletOTP_settingPanel final : public UIWalletPopupBase {
 public:
  void SetStage() override { f_bgInitAlpha = 0.7f; }

 protected:
  void AddEvent() override;

 private:
  Ref<Button> btn_next;
  Ref<Button> btn_launchOTPApp;
};

// Step two: the secret, shown and copied.
class UIWalletOTP_2factorInputPanel final : public UIWalletPopupBase {
 public:
  static constexpr char kCopiedMessage[] = "클립 보드에 복사 되었습니다 !";

  void SetStage() override;
  void RefreshKey();

 protected:
  void AddEvent() override;

 private:
  Ref<Button> btn_next;
  Ref<Text> label_otpSecretKey;
  Ref<Button> btn_copy;
};

// The code from the authenticator, on a dial pad of its own.
class UIWalletOTP_confirmCode final : public UIWalletPopupBase {
 public:
  void SetStage() override;
  void AddCertificationCode(int i_digitCode);
  void UpdateCertificationCode();
  void RemoveBackKey();

  // Shared by every code step: the attempts since the step last opened.
  static int& i_attemptNum();
  const std::vector<int>& Entered() const { return a_inputCertificationCode; }

 protected:
  void AddEvent() override;

 private:
  void AssignDigitBtn(Ref<Button> btn, int i_digit);

  std::vector<Ref<Text>> a_digitLabels;
  std::vector<Ref<Button>> a_dialBtns;
  Ref<Button> btn_removeBack;
  std::vector<int> a_inputCertificationCode;
};

}  // namespace Trovi
