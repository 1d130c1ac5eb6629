#include "wallet/older/ui_wallet_list_popup.h"

#include "api/wallet.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_exchange_popup.h"
#include "wallet/older/ui_wallet_panel.h"

namespace Trovi {

void UIWalletListItem::Awake() {
  label_tokenName = Child<Text>("label_tokenName");
  label_totalPoint = Child<Text>("label_totalPoint");
  label_totalPoint->SetPlainText("0");
  // Heard once a tap, on release: heard at the press as well, it would open the history twice over, starting its
  // entrance again. The row calls its popup rather than raising an event that the popup hears on the rows the list
  // holds at its first activation: the list holds none then, so no tap would ever reach the history.
  Child<Button>("btn_item")->OnClick.Add(this, [this] {
    if (_popup) _popup->OnClickWalletListItem(walletData);
  });
}

// The amount shows exactly as the server wrote it.
void UIWalletListItem::SetData(const UIWalletListItemData& data, Ref<UIWalletListPopup> popup) {
  walletData = data;
  _popup = std::move(popup);
  label_tokenName->SetPlainText(data.s_content);
  label_totalPoint->SetPlainText(data.d_tokenValue);
}

void UIWalletListPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_qrbWRW = Child<Text>("label_qrbWRW");
  label_highestPrice = Child<Text>("label_highestPrice");
  label_lowerstPrice = Child<Text>("label_lowerstPrice");
  exchangeQRBToLP = Child<UIWalletExchangeQBRToLP>("exchangeQRBToLP");
  _rows.Attach(
      Child<RecyclingList>("walletList"), kCellTemplate,
      {this, [this](UIWalletListItem& cell, const UIWalletListItemData& row, int) { cell.SetData(row, this); }});
  Child<Button>("btn_exchangeQRBToLP")->OnClick.Add(this, [this] {
    exchangeQRBToLP->LaunchPanel(true);
    PlayClick();
  });
  PlayerInfo::GetInstnace()->AddEventListener(PlayerInfo::CHANGE_QRB_TOKEN, this,
                                              &UIWalletListPopup::OnChangeQRBTokenAmount);
}

void UIWalletListPopup::OnChangeQRBTokenAmount(const ChangePlayerInfoQRBEvent& /*evtObj*/) { ReloadData(); }

void UIWalletListPopup::SetStage() {
  exchangeQRBToLP->Deactivate();
  ReloadData();
}

void UIWalletListPopup::ReloadData() {
  for (const auto& label : {label_qrbWRW, label_highestPrice, label_lowerstPrice}) label->SetPlainText("");
  auto& api = GetApi<API::GetWalletList>();
  api.CompleteMsg = {this, &UIWalletListPopup::CompleteGetWalletList};
  api.Request();
}

void UIWalletListPopup::CompleteGetWalletList(const API::GetWalletListResponse& response) {
  _rows.List()->Object()->SetActive(true);
  std::vector<UIWalletListItemData> rows;
  for (const auto& token : response.wallet_data) {
    rows.push_back({.i_idx = static_cast<int>(rows.size()),
                    .d_tokenValue = token.token_list.token_count,
                    .s_content = token.token_list.token_name});
  }
  _rows.SetRows(std::move(rows));
  SetQrbInfo(response);
}

// The brand token's price in won, and the day's highest and lowest.
void UIWalletListPopup::SetQrbInfo(const API::GetWalletListResponse& data) {
  for (const auto& token : data.wallet_data) {
    if (token.token_list.token_name != PlayerInfo::QRB_SYMBOL) continue;
    const auto price = [](const std::string& text) { return ParseDouble(text).value_or(0); };
    UpdatePriceValue(label_qrbWRW, price(token.market_price.current), 0, 0.5, "", " 원");
    UpdatePriceValue(label_highestPrice, price(token.market_price.high), 0.1, 0.5, "", " 원");
    UpdatePriceValue(label_lowerstPrice, price(token.market_price.low), 0.2, 0.5, "", " 원");
  }
}

void UIWalletListPopup::UpdatePriceValue(Ref<Text> label, double f_price, double f_delayTime, double f_tweenTime,
                                         const std::string& s_prefix, const std::string& s_postfix) {
  Tween::StopAll(label.Get());
  Tween::Run(label.Get(), f_tweenTime,
             {label.Get(),
              [=](float t) { label->SetPlainText(Format("{0}{1:#,0.0000}{2}", s_prefix, f_price * t, s_postfix)); }})
      .SetDelay(f_delayTime)
      .SetEase(Ease::OutBack);
}

void UIWalletListPopup::OnClickWalletListItem(const UIWalletListItemData& row) {
  const auto hub = UIWalletPanel::Instance();
  hub->UpdateWalletTokenCount(row.d_tokenValue);
  hub->UpdateWalletSymbol(row.s_content);  // the history asks for this token's rows by its symbol
  hub->LaunchPopup(UIWalletPanel::POPUP_GENRE::WALLET_HISTORY, false);
}

}  // namespace Trovi
