/*
 * Runs the one-time password steps as popups inside one panel, which holds the secret, the last
 * code entered and the owner's continuation. State and continuation have to be set before a code
 * is complete, because the sixth digit acts on them at once. The steps keep no link to the panel:
 * they reach it through Instance() and ask it to change step. The dial pad gathers the digits and
 * hands the finished code with its attempt number to the panel, which calls the continuation
 * directly or after the server's reply and then closes.
 */
#include "wallet/older/ui_wallet_otp_panel.h"

#include "api/wallet.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "platform/addresses.h"
#include "platform/ciphers.h"
#include "platform/clipboard.h"
#include "wallet/older/ui_wallet_panel.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {
namespace {

constexpr int kDigits = 6;
constexpr int kDialButtons = 10;

struct AttemptSlot {
  int attempts = 0;
};

}  // namespace

// The hub's own, so that the withdraw and exchange popups share it, whether or not it has been shown yet.
Ref<UIWalletOTPPanel> UIWalletOTPPanel::Instance() {
  // Null while there is no hub. The button handlers of the steps use the result unchecked, since
  // they are children of a panel the hub holds.
  const auto hub = UIWalletPanel::Instance();
  return hub ? hub->Popup(UIWalletPanel::POPUP_GENRE::OTP_PANEL)->GetComponent<UIWalletOTPPanel>() : nullptr;
}

void UIWalletOTPPanel::AddEvent() {
  UIWalletPopupBase::AddEvent();
  setting_panel = Child<UIWalletPopupBase>("setting_panel");
  input_2facodepanel = Child<UIWalletPopupBase>("input_2facodepanel");
  confirm_authcodePanel = Child<UIWalletPopupBase>("confirm_authcodePanel");
}

// The step follows whether the member has a secret, not the state the owner set.
void UIWalletOTPPanel::SetStage() {
  for (const auto& step : {setting_panel, input_2facodepanel, confirm_authcodePanel}) {
    if (step->IsShown()) step->Deactivate();
  }
  LaunchPopup(PlayerInfo::GetInstnace()->_b_hasOTPKey() ? OTPPANEL_POPUP::CONFIRM_AUTHCODE : OTPPANEL_POPUP::SETTING);
}

void UIWalletOTPPanel::LaunchPopup(OTPPANEL_POPUP genre) {
  // Nothing is current before the first launch, hence the check. Asking for the step that is
  // already current closes it and opens it again.
  if (curActivePopup) curActivePopup->LaunchPanel(false);
  switch (genre) {
    case OTPPANEL_POPUP::SETTING:
      curActivePopup = setting_panel;
      break;
    case OTPPANEL_POPUP::INPUT_2FA_CODE:
      curActivePopup = input_2facodepanel;
      break;
    case OTPPANEL_POPUP::CONFIRM_AUTHCODE:
      curActivePopup = confirm_authcodePanel;
      break;
    default:
      // The previous step is closed by now and stays the current one, so an unknown genre leaves
      // no step launched.
      return;
  }
  curActivePopup->LaunchPanel(true);
}

// Only sends the request: the panel opens from the reply, once the secret has been stored.
void UIWalletOTPPanel::RequestOTPKey() {
  auto& api = GetApi<API::MakeOtpSecret>();
  api.CompleteMsg = {this, &UIWalletOTPPanel::CompleteMakeOtpSecret};
  api.Request();
}

// The secret travels enciphered and percent-escaped; a "+" of its Base64 stays as it is.
void UIWalletOTPPanel::CompleteMakeOtpSecret(const API::MakeOtpSecretResponse& response) {
  try {
    // A failure throws before the assignment, so the secret held earlier is kept. The secret has
    // to be in place before the panel opens, because the second step reads it from here.
    s_otpSecretKey = RequestCipher::DecryptEscaped(response.secret);
  } catch (const CipherError& error) {
    Log::Warning(std::string("The OTP secret could not be deciphered: ") + error.what());
    return ShowNotice(kBadSecretNotice);  // a damaged reply would otherwise end the tap with no word and no panel
  }
  LaunchPanel(true);
}

bool UIWalletOTPPanel::CopySecret() {
  auto* clipboard = TryUse<Clipboard>();
  if (clipboard) clipboard->SetText(s_otpSecretKey);
  return clipboard != nullptr;
}

void UIWalletOTPPanel::OnDisable() {
  auto* clipboard = TryUse<Clipboard>();
  // The text is compared first so that something the member copied since is not wiped. With no
  // secret held there is nothing to take back.
  if (clipboard && !s_otpSecretKey.empty() && clipboard->Text() == s_otpSecretKey) clipboard->SetText("");
}

void UIWalletOTPPanel::OpenAuthenticatorStore() { OpenURL(kAuthenticatorStorePage); }

void UIWalletOTPPanel::RequestValidateCertificateCode(const std::string& s_code, int i_attemptNum) {
  // Code and attempt are stored before the state is looked at, so that the continuation can read
  // them through GetOTPNumber() and GetAttemptOTPCnt() in either case.
  s_inputOTPCode = s_code;
  i_attemptOTPCnt = i_attemptNum;
  // No request is made in this state: the continuation runs with the code unchecked, then the
  // panel closes. It stays set afterwards and runs again for the next code unless replaced.
  if (_otpValidState == OTP_VALID_STATE::ONLY_WITHDRAW) {
    if (cb_afterOTPCertificate) cb_afterOTPCertificate();
    return LaunchPanel(false);
  }
  auto& api = GetApi<API::VerifyOtpNumber>();
  // Every field is text, the count included: a first attempt goes out as "1". The field names
  // become the JSON keys, so renaming one changes what is sent.
  const STRUCDT_VALID_OPT_NUMBER_INFO check{
      .number = s_code, .attempts_number = std::to_string(i_attemptNum), .secret = s_otpSecretKey};
  api.RequestData().data = SealOrder(check);
  api.CompleteMsg = {this, [this](const ResponseBase&) { CompleteVerifyOtpNumber(); }};
  api.Request();
}

// A registered member goes on to the owner's next step, as the owner's continuation says for a registration; the
// owner sets the state back itself.
void UIWalletOTPPanel::CompleteVerifyOtpNumber() {
  if (cb_afterOTPCertificate) cb_afterOTPCertificate();
  LaunchPanel(false);
}

void UIWalletOTP_settingPanel::AddEvent() {
  UIWalletPopupBase::AddEvent();
  btn_next = Child<Button>("btn_next");
  btn_launchOTPApp = Child<Button>("btn_launchOTPApp");
  btn_launchOTPApp->OnClick.Add(this, &UIWalletOTPPanel::OpenAuthenticatorStore);
  btn_next->OnClick.Add(
      this, [] { UIWalletOTPPanel::Instance()->LaunchPopup(UIWalletOTPPanel::OTPPANEL_POPUP::INPUT_2FA_CODE); });
}

void UIWalletOTP_2factorInputPanel::AddEvent() {
  UIWalletPopupBase::AddEvent();
  btn_next = Child<Button>("btn_next");
  label_otpSecretKey = Child<Text>("label_otpSecretKey");
  btn_copy = Child<Button>("btn_copy");
  // Without a clipboard nothing was copied, and saying so would report a failure as done.
  btn_copy->OnClick.Add(this, [] {
    if (UIWalletOTPPanel::Instance()->CopySecret()) ShowMessageBox(kCopiedMessage);
  });
  btn_next->OnClick.Add(this, [] {
    // The code step is put up before the store page opens, so that it is already waiting when the
    // member comes back with a code.
    UIWalletOTPPanel::Instance()->LaunchPopup(UIWalletOTPPanel::OTPPANEL_POPUP::CONFIRM_AUTHCODE);
    UIWalletOTPPanel::OpenAuthenticatorStore();
  });
}

void UIWalletOTP_2factorInputPanel::SetStage() {
  f_bgInitAlpha = 0.7f;
  RefreshKey();
}

void UIWalletOTP_2factorInputPanel::RefreshKey() {
  const auto panel = UIWalletOTPPanel::Instance();
  label_otpSecretKey->SetPlainText(panel->_s_otpSecretKey());
  // Opening the step already copies the secret, without a message; the copy button does the same
  // again and confirms it.
  panel->CopySecret();
}

// Returns a reference, so SetStage() can set the count to zero and a submission can raise it in
// place. It counts submitted codes, not digits.
int& UIWalletOTP_confirmCode::i_attemptNum() { return PerRun<AttemptSlot>().attempts; }

void UIWalletOTP_confirmCode::AddEvent() {
  UIWalletPopupBase::AddEvent();
  // The number of labels found here is the length of the code: the checks below compare with this
  // list, not with kDigits.
  for (int i = 0; i < kDigits; ++i) a_digitLabels.push_back(Child<Text>("label_digit" + std::to_string(i)));
  for (int i = 0; i < kDialButtons; ++i) a_dialBtns.push_back(Child<Button>("btn_dial" + std::to_string(i)));
  for (int i = 0; i < kDialButtons; ++i) AssignDigitBtn(a_dialBtns[i], i);
  btn_removeBack = Child<Button>("btn_removeBack");
  btn_removeBack->OnClick.Add(this, [this] {
    RemoveBackKey();
    PlayClick();
  });
}

// The button at index i enters i + 1, and the tenth enters 0.
void UIWalletOTP_confirmCode::AssignDigitBtn(Ref<Button> btn, int i_digit) {
  btn->OnClick.Add(this, [this, i_digit] {
    AddCertificationCode(i_digit + 1);
    PlayClick();
  });
}

void UIWalletOTP_confirmCode::SetStage() {
  f_bgInitAlpha = 0.7f;
  i_attemptNum() = 0;
  // Emptied before the redraw, which paints the labels from this list.
  a_inputCertificationCode.clear();
  UpdateCertificationCode();
}

// The digits stay after a submission: deleting one and entering it again submits the next attempt.
void UIWalletOTP_confirmCode::AddCertificationCode(int i_digitCode) {
  // With six digits in, a seventh press changes nothing and submits nothing; it only sounds the
  // warning.
  if (a_inputCertificationCode.size() >= a_digitLabels.size()) {
    return SoundCenter::GetInstance()->PlaySound(kWarningSound);
  }
  // The tenth button passes 10, which is stored as 10 % 10 = 0; 1 to 9 stay as they are.
  a_inputCertificationCode.push_back(i_digitCode % 10);
  UpdateCertificationCode();
  if (a_inputCertificationCode.size() < a_digitLabels.size()) return;
  std::string code;
  // The code is read back from the labels, so they must be redrawn first. Joined as text it keeps
  // its leading zeros: 0, 1, 2, 3, 4, 5 gives "012345".
  for (const auto& label : a_digitLabels) code += label->Value();
  // Raised before it is passed, so the first code after opening is attempt 1. Deleting a digit and
  // entering another makes the next one attempt 2.
  UIWalletOTPPanel::Instance()->RequestValidateCertificateCode(code, ++i_attemptNum());
}

// Redraws every place, so that a removed digit disappears too: with two digits entered, the first
// two labels show them and the other four are blanked.
void UIWalletOTP_confirmCode::UpdateCertificationCode() {
  for (size_t i = 0; i < a_digitLabels.size(); ++i) {
    a_digitLabels[i]->SetPlainText(i < a_inputCertificationCode.size() ? std::to_string(a_inputCertificationCode[i])
                                                                       : "");
  }
}

void UIWalletOTP_confirmCode::RemoveBackKey() {
  if (a_inputCertificationCode.empty()) return SoundCenter::GetInstance()->PlaySound(kWarningSound);
  a_inputCertificationCode.pop_back();
  UpdateCertificationCode();
}

}  // namespace Trovi
