/*
 * Handles the wallet replies that change more than their caller, and registers the wallet
 * commands. A handler tells the player, stores what the reply brought, and then updates whichever
 * screens TryUse finds; an absent screen is passed over.
 */
#include "api/wallet.h"

#include "api/families.h"
#include "api/needs.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void WalletWithDrawService::OnReceive(const WalletWithDrawServiceResponse& reply) {
  // The status is a text: "TRUE" opens the panel, while anything else, an empty one included,
  // shows the server's message and ends here without the sound.
  if (!EqualsIgnoreCase(reply.service_status, "true")) return ShowMessageBox(reply.service_message);
  if (auto* screens = TryUse<WalletScreens>()) screens->OpenWithdrawPanel();
  SoundCenter::GetInstance()->PlaySound("Sounds/Common/NormalClickSnd");
}

void SaveWalletAddress::OnReceive(const ResponseBase& reply) { ShowMessageBox(reply.result_text); }

void WalletWithDraw::OnReceive(const WalletWithDrawResponse& /*reply*/) {
  ShowNotice("출금 완료");
  if (auto* screens = TryUse<WalletScreens>()) {
    screens->CloseWithdrawPopup();
    screens->ResetTokenPopup();
  }
  // The balances are asked for again, as nothing in this reply is used.
  if (auto* screen = TryUse<MainScreen>()) screen->RequestWalletList();
}

void VerifyOtpNumber::OnReceive(const ResponseBase& reply) {
  // Runs before the flag is set, so a callback that reads it still finds the old value.
  CompleteMsg.CallOnce(reply);
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  ShowNoticeOnTop("OTP 등록 완료");
  if (auto* screens = TryUse<WalletScreens>()) screens->CloseOtpSettingPopup();
  if (auto* screen = TryUse<MainScreen>()) screen->RequestAllMissionStatus();
}

void ExchangeTokenToLP::OnReceive(const ExchangeTokenToLPResponse& reply) {
  CompleteMsg.CallOnce(reply);
  ShowNotice("교환 완료");
  const auto player = PlayerInfo::GetInstnace();
  // Takes the remainders as the server gives them, with no subtraction here. They are stored
  // before the popup and the home page are refreshed, but after the caller's callback.
  for (const auto& token : reply.user_tokens) player->SetTokenCount(token.symbol, token.remainder_cnt);
  player->SetHaveLeafletPoint(reply.user_lp);
  if (auto* screens = TryUse<WalletScreens>()) screens->ResetTokenPopup();
  if (auto* screen = TryUse<MainScreen>()) {
    screen->ShowHomePage();
    screen->RequestWalletList();
  }
}

void RegisterWalletCommands() {
  RegisterCommands<WalletWithDrawService, GetMyQrbTokenHistory, SaveWalletAddress, RequestQrbTokenWithdraw,
                   CreateWallet, GetWalletHistoryList, WalletWithDraw, GetWalletList, GetTransactionDetail,
                   GetWithDrawCommission, MakeOtpSecret, VerifyOtpNumber, WalletQrCode, ExchangeTokenToLP,
                   ExchangeTokenInfo>();
}

}  // namespace Trovi::API
