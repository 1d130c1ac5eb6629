/*
 * Fills one token's cell on the home wallet and turns its three buttons into popups. SetData keeps
 * the row and the list state; the click handlers read the kept row at the moment of the press, so
 * what they open depends on the last SetData. Transfer and exchange first pass an OTP check, which
 * is handed the same click handler to go on with. Popups opened here get HideMsg as their closing
 * callback, and that asks the list's parent for the wallet list again.
 */
#include "wallet/home_cell/ui_electronic_wallet_cell.h"

#include <tuple>
#include <utility>

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;

}  // namespace

// Must have run before SetData or SetTexture, which use the icon and the texts found here without
// checking them.
void UIElectronicWalletCell::Awake() {
  _icon = Child<RawImage>("Icon_Img");
  using Click = void (UIElectronicWalletCell::*)();
  // Each entry ties a member to its child's name in the prefab and to its click handler, so a
  // further button needs one entry here and nothing in the loop.
  const std::tuple<Ref<Button>*, const char*, Click> buttons[] = {
      {&_walletBtn, "Wallet_Btn", &UIElectronicWalletCell::WalletClick},
      {&_transferBtn, "Transfer_Btn", &UIElectronicWalletCell::TransferClick},
      {&_exchangeBtn, "Exchange_Btn", &UIElectronicWalletCell::ExchangeClick}};
  for (const auto& [button, name, click] : buttons) {
    *button = Child<Button>(name);
    (*button)->OnClick.Add(this, click);
  }
  const std::pair<Ref<Text>*, const char*> texts[] = {{&_korTitle, "KorTitle_Text"},
                                                      {&_engTitle, "EngTitle_Text"},
                                                      {&_tokenSymbolBig, "TokenSymbolBig_Text"},
                                                      {&_tokenCount, "TokenCount_Text"},
                                                      {&_tokenSymbolQuote, "TokenSymbolQuote_Text"},
                                                      {&_priceText, "Price_Text"},
                                                      {&_syncTimeText, "SyncTime_Text"}};
  for (const auto& [text, name] : texts) *text = Child<Text>(name);
}

// Every text as the server sent it.
void UIElectronicWalletCell::SetData(WalletListState& walletListState, const WalletRow& data, TexturePtr icon,
                                     const std::string& syncTime) {
  // HideMsg needs this to reach the list; until the first SetData it is null and a closing popup
  // requests nothing.
  _walletListState = &walletListState;
  _walletData = data;
  SetTexture(std::move(icon));
  const auto& token = data.token_list;
  _korTitle->SetPlainText(token.symbol_name_kr);
  _engTitle->SetPlainText(token.symbol_name_en);
  _tokenSymbolBig->SetPlainText(token.token_name);
  _tokenCount->SetPlainText(token.token_count);
  _tokenSymbolQuote->SetPlainText(token.token_name);
  _priceText->SetPlainText(data.market_price.current);
  _syncTimeText->SetPlainText(syncTime);
}

void UIElectronicWalletCell::SetTexture(TexturePtr texture) { _icon->SetTexture(std::move(texture)); }

// A scene without a popup manager opens nothing, and a callback set on that nothing would throw.
template <class T>
void UIElectronicWalletCell::RefreshOnClose(Ref<T> popup) {
  if (popup) popup->HideCallBack = {this, &UIElectronicWalletCell::HideMsg};
}

// Neither the status nor the OTP is checked here: the detail opens for every coin, and the popup
// receives the status instead.
void UIElectronicWalletCell::WalletClick() {
  const auto& token = _walletData.token_list;
  RefreshOnClose(
      UIWalletInfoPopUp::Open(token.token_name, static_cast<STATUS_TYPE>(_walletData.status), token.kakao_url));
}

void UIElectronicWalletCell::TransferClick() {
  // Asked before the OTP, so that a member with a restricted coin gets the notice and is not led
  // through a registration that would not help.
  if (_walletData.status == static_cast<uint8_t>(STATUS_TYPE::WITHDRAWAL_RESTRICTIONS_TYPE)) {
    ShowNoticeOnTop(WITHDRAWAL_RESTRICTED);
    return;
  }
  // The first callback is this whole handler, not the rest of it, so when it runs the restriction
  // and the OTP are checked again from the top.
  if (!HasOtpOrOffersIt({this, &UIElectronicWalletCell::TransferClick}, {this, &UIElectronicWalletCell::HideMsg}))
    return;
  const auto& token = _walletData.token_list;
  // A reference, not a copy: the values are written in place, and all of them before ShowPopup is
  // called.
  auto& param = UIWalletWithDrawPopUp::Param();
  param.TokenName = token.token_name;
  param.TokenCount = token.token_count;
  param.WithDrawCommisionSymbol = token.withdraw_commission_symbol;
  param.WithDrawCommision = token.withdraw_commission;
  param.MinimumWithDrawAmount = token.minimum_withdraw_amount;
  RefreshOnClose(ShowPopup<UIWalletWithDrawPopUp>(param));
}

void UIElectronicWalletCell::ExchangeClick() {
  // Unlike a transfer, an exchange does not look at the withdrawal restriction.
  if (!HasOtpOrOffersIt({this, &UIElectronicWalletCell::ExchangeClick}, {this, &UIElectronicWalletCell::HideMsg}))
    return;
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = _walletData.token_list.token_name;
  RefreshOnClose(ShowPopup<UIWalletLPExChangePopUp>(param));
}

// Requests the whole list rather than this one token, since an exchange can change more than one
// balance.
void UIElectronicWalletCell::HideMsg() {
  if (_walletListState) _walletListState->Parent().RequestWalletList();
}

}  // namespace Trovi
