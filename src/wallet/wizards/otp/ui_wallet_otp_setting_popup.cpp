#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"

#include <utility>

#include "api/wallet.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/request_cipher.h"
#include "platform/addresses.h"
#include "platform/ciphers.h"
#include "platform/clipboard.h"
#include "wallet/wizards/sealed_order.h"

namespace Trovi {

BOOST_DESCRIBE_STRUCT(UIWalletOTPCodeInputState::STRUCDT_VALID_OPT_NUMBER_INFO, (), (number, secret))

namespace {

using STATE_TYPE = UIWalletOTPSettingPopUp::STATE_TYPE;

void CopyToClipboard(const std::string& text) {
  if (auto* clipboard = TryUse<platform::Clipboard>()) clipboard->SetText(text);
}

}  // namespace

void UIWalletOTPSettingPopUp::Init() {
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIWalletOTPSettingPopUp::CloseClick);
  AddStep<UIWalletOTPDownloadState>(this);
  AddStep<UIWalletOTPCertificationState>(this);
  AddStep<UIWalletOTPCodeInputState>(this);
}

void UIWalletOTPSettingPopUp::Show() {
  UIPopupBase::Show();
  ChangeState(STATE_TYPE::OTP_DOWNLOAD);
}

// The secret was put on the clipboard for the authenticator app; it does not stay there once the wizard is done,
// where any other app could read it, unless the player has copied something else since.
void UIWalletOTPSettingPopUp::HIde(bool fromEscapeKey) {
  WalletWizardPopUp::HIde(fromEscapeKey);
  auto* clipboard = TryUse<platform::Clipboard>();
  if (clipboard && !Secret.empty() && clipboard->Text() == Secret) clipboard->SetText("");
  Secret.clear();
  GoOn();
}

// The exchange or withdrawal that asked for the registration goes on: a player who registered to pay would otherwise
// have to start again. It comes once the notice of the registration is read, which it would cover before.
void UIWalletOTPSettingPopUp::GoOn() {
  Action goOn = std::exchange(AfterRegistration, nullptr);
  if (!std::exchange(_registered, false) || !goOn) return;
  if (const auto notice = FindOpenPopup<UINoticePopUp>()) return notice->ThenOnClose(std::move(goOn));
  Guarded(goOn);
}

UIWalletOTPDownloadState::UIWalletOTPDownloadState(Ref<UIWalletOTPSettingPopUp> parent, Ref<SceneObject> panel)
    : WalletWizardStep(panel), _parent(parent) {
  Child<Button>(NEXT_BTN)->OnClick.Add(this, &UIWalletOTPDownloadState::NextClick);
}

void UIWalletOTPDownloadState::NextClick() {
  auto& api = GetApi<API::MakeOtpSecret>();
  api.CompleteMsg = {this, &UIWalletOTPDownloadState::CompleteUIWalletOTPDownloadState};
  api.Request();
}

// The server sends the sealed secret percent-escaped; a "+" is not one of its escapes.
void UIWalletOTPDownloadState::CompleteUIWalletOTPDownloadState(const API::MakeOtpSecretResponse& reply) {
  try {
    _parent->Secret = RequestCipher::DecryptEscaped(reply.secret);
  } catch (const platform::CipherError& error) {
    Log::Warning(std::string("the OTP secret could not be deciphered: ") + error.what());
    return ShowNoticeOnTop(BAD_SECRET);  // a damaged reply would otherwise leave step 1 with no word
  }
  _parent->ChangeState(STATE_TYPE::OTP_SECRET_KEY);
}

UIWalletOTPCertificationState::UIWalletOTPCertificationState(Ref<UIWalletOTPSettingPopUp> parent,
                                                             Ref<SceneObject> panel)
    : WalletWizardStep(panel), _parent(parent) {
  Child<Button>(CONFIRM_BTN)->OnClick.Add(this, &UIWalletOTPCertificationState::ConfirmClick);
  Child<Button>(COPY_BTN)->OnClick.Add(this, &UIWalletOTPCertificationState::CopyClick);
}

void UIWalletOTPCertificationState::Enter() {
  WalletWizardStep::Enter();
  Child(NUMERBACK_IMG)->Child<Text>("Text")->SetPlainText(_parent->Secret);
  CopyToClipboard(_parent->Secret);  // to paste into the authenticator after the store
}

void UIWalletOTPCertificationState::CopyClick() {
  CopyToClipboard(_parent->Secret);
  ShowNoticeOnTop(COPIED);
}

void UIWalletOTPCertificationState::ConfirmClick() {
  platform::OpenURL(AUTHENTICATOR_STORE_PAGE);
  _parent->ChangeState(STATE_TYPE::OTP_CODE_INPUT);
}

UIWalletOTPCodeInputState::UIWalletOTPCodeInputState(Ref<UIWalletOTPSettingPopUp> parent, Ref<SceneObject> panel)
    : WalletCodeStep(parent, panel, CODE_INPUT_FIELD, CONFIRM_BTN, SubmitRule::Six), _popup(parent) {}

void UIWalletOTPCodeInputState::Enter() {
  WalletCodeStep::Enter();
  Clear();
}

void UIWalletOTPCodeInputState::SendOrder(const std::string& code) {
  auto& api = GetApi<API::VerifyOtpNumber>();
  api.RequestData().data = SealOrder(STRUCDT_VALID_OPT_NUMBER_INFO{.number = code, .secret = _popup->Secret});
  // The command itself registers and closes; this only marks the success for `GoOn`, so that what asked for the
  // registration goes on and the player need not start it again.
  api.CompleteMsg = {this, [this](const ResponseBase&) { _popup->Registered(); }};
  api.Request();
}

}  // namespace Trovi
