#include "wallet/wizards/registration.h"

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/wallet_popups.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

constexpr char kSampleSecret[] = "K5XGY3DFORQWWZLZNVYHI4TPOZUTMMZR";

Ref<UIWalletOTPSettingPopUp> OtpAt(UIWalletOTPSettingPopUp::STATE_TYPE step) {
  const auto popup = ShowPopup<UIWalletOTPSettingPopUp>();
  popup->Secret = kSampleSecret;
  popup->ChangeState(step);
  return popup;
}

Ref<UIWalletWithDrawPopUp> WithdrawAt(UIWalletWithDrawPopUp::STATE_TYPE step) {
  auto& param = UIWalletWithDrawPopUp::Param();
  param = {.TokenName = "QRB",
           .TokenCount = "1250.5",
           .WithDrawCommisionSymbol = "QRB",
           .WithDrawCommision = "5",
           .MinimumWithDrawAmount = "100"};
  if (!PlayerInfo::GetInstnace()->HaveMyWallet())
    PlayerInfo::GetInstnace()->MakeWalletInfo("0x1b2d3f4a5c6e7f8091a2b3c4d5e6f708192a3b4c");
  const auto popup = ShowPopup<UIWalletWithDrawPopUp>(param);
  popup->InputTokenCount = "300";
  popup->DepositAddress = "0x7f3a9c2e4b6d8f0a1c3e5b7d9f2a4c6e8b0d1f3a";
  popup->ChangeState(step);
  return popup;
}

Ref<UIWalletLPExChangePopUp> OpenExchange() {
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = "QRB";
  return ShowPopup<UIWalletLPExChangePopUp>(param);
}

constexpr char kTerms[] = R"({"result": "ok", "result_text": "", "symbol": "QRB", "token_count": "1250.5",
  "user_qrb": "1250.5", "exchange_rate": "120", "bonus_rate": "10"})";

void AddGalleryEntries() {
  using OtpStep = UIWalletOTPSettingPopUp::STATE_TYPE;
  using WithdrawStep = UIWalletWithDrawPopUp::STATE_TYPE;
  AddToGallery({"wallet/otp_setting", [] { ShowPopup<UIWalletOTPSettingPopUp>(); }, Stage::SignedIn});
  AddToGallery({"wallet/otp_setting_secret", [] { OtpAt(OtpStep::OTP_SECRET_KEY); }, Stage::SignedIn});
  AddToGallery({"wallet/otp_setting_code", [] { OtpAt(OtpStep::OTP_CODE_INPUT); }, Stage::SignedIn});
  AddToGallery({"wallet/withdraw", [] { WithdrawAt(WithdrawStep::WITH_DRAW_INFO_INPUT); }, Stage::SignedIn});
  AddToGallery({"wallet/withdraw_confirm", [] { WithdrawAt(WithdrawStep::WITH_DRAW_CONFIRM); }, Stage::SignedIn});
  AddToGallery({"wallet/withdraw_password", [] { WithdrawAt(WithdrawStep::PASSWORD_INPUT); }, Stage::SignedIn});
  AddToGallery({"wallet/withdraw_code", [] { WithdrawAt(WithdrawStep::OTP_CODE_INPUT); }, Stage::SignedIn});
  AddToGallery({"wallet/exchange", [] { OpenExchange(); }, Stage::SignedIn});
  AddToGallery(
      {"wallet/exchange_bonus", [] { OpenExchange(); }, Stage::SignedIn, 1, {{.command = "AI753", .reply = kTerms}}});
}

}  // namespace

void RegisterWalletWizards() {
  RegisterComponents<UIWalletOTPSettingPopUp, UIWalletWithDrawPopUp, UIWalletLPExChangePopUp>();
  ProvideWalletScreens();
  AddGalleryEntries();
}

}  // namespace Trovi
