#include "wallet/home_cell/ui_electronic_wallet_cell.h"

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "wallet/page/ui_wallet_info_popup.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;

}  // namespace

void UIElectronicWalletCell::Awake() {
  _icon = Child<RawImage>("Icon_Img");
  Child<Button>("Wallet_Btn")->OnClick.Add(this, &UIElectronicWalletCell::WalletClick);
  Child<Button>("Transfer_Btn")->OnClick.Add(this, &UIElectronicWalletCell::TransferClick);
  Child<Button>("Exchange_Btn")->OnClick.Add(this, &UIElectronicWalletCell::ExchangeClick);
}

// Every text as the server sent it.
void UIElectronicWalletCell::SetData(WalletListState& walletListState, const WalletRow& data, TexturePtr icon,
                                     const std::string& syncTime) {
  _walletListState = &walletListState;
  _walletData = data;
  SetTexture(std::move(icon));
  const auto& token = data.token_list;
  Child<Text>("KorTitle_Text")->SetPlainText(token.symbol_name_kr);
  Child<Text>("EngTitle_Text")->SetPlainText(token.symbol_name_en);
  Child<Text>("TokenSymbolBig_Text")->SetPlainText(token.token_name);
  Child<Text>("TokenCount_Text")->SetPlainText(token.token_count);
  Child<Text>("TokenSymbolQuote_Text")->SetPlainText(token.token_name);
  Child<Text>("Price_Text")->SetPlainText(data.market_price.current);
  Child<Text>("SyncTime_Text")->SetPlainText(syncTime);
}

void UIElectronicWalletCell::SetTexture(TexturePtr texture) { _icon->SetTexture(std::move(texture)); }

void UIElectronicWalletCell::WalletClick() {
  const auto& token = _walletData.token_list;
  const auto popup =
      UIWalletInfoPopUp::Open(token.token_name, static_cast<STATUS_TYPE>(_walletData.status), token.kakao_url);
  if (popup) popup->HideCallBack = {this, &UIElectronicWalletCell::HideMsg};
}

void UIElectronicWalletCell::TransferClick() {
  if (_walletData.status == static_cast<uint8_t>(STATUS_TYPE::WITHDRAWAL_RESTRICTIONS_TYPE)) {
    ShowNoticeOnTop(WITHDRAWAL_RESTRICTED);
    return;
  }
  if (!HasOtpOrOffersIt({this, &UIElectronicWalletCell::TransferClick}, {this, &UIElectronicWalletCell::HideMsg}))
    return;
  const auto& token = _walletData.token_list;
  auto& param = UIWalletWithDrawPopUp::Param();
  param.TokenName = token.token_name;
  param.TokenCount = token.token_count;
  param.WithDrawCommisionSymbol = token.withdraw_commission_symbol;
  param.WithDrawCommision = token.withdraw_commission;
  param.MinimumWithDrawAmount = token.minimum_withdraw_amount;
  ShowPopup<UIWalletWithDrawPopUp>(param)->HideCallBack = {this, &UIElectronicWalletCell::HideMsg};
}

void UIElectronicWalletCell::ExchangeClick() {
  if (!HasOtpOrOffersIt({this, &UIElectronicWalletCell::ExchangeClick}, {this, &UIElectronicWalletCell::HideMsg}))
    return;
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = _walletData.token_list.token_name;
  ShowPopup<UIWalletLPExChangePopUp>(param)->HideCallBack = {this, &UIElectronicWalletCell::HideMsg};
}

void UIElectronicWalletCell::HideMsg() {
  if (_walletListState) _walletListState->Parent().RequestWalletList();
}

}  // namespace Trovi
