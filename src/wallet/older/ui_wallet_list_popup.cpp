#include "wallet/older/ui_wallet_list_popup.h"

#include "api/wallet.h"
#include "core/player/player_info.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_exchange_popup.h"
#include "wallet/older/ui_wallet_panel.h"

namespace Trovi {

bool UIWalletListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  label_tokenName = Child<Text>("label_tokenName");
  label_totalPoint = Child<Text>("label_totalPoint");
  label_totalPoint->SetPlainText("0");
  return true;
}

// A text passes the amount pattern unchanged: the amount shows exactly as the server wrote it. The symbol shows
// beside it, since rows of amounts alone could not be told apart.
bool UIWalletListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto& rows = *_viewList()->GetDataAry();
  const auto* row = dynamic_cast<const UIWalletListItemData*>(rows.at(static_cast<size_t>(i_loadIndex)).get());
  if (!row) return false;  // a row of another kind would be read through a null pointer
  walletData = *row;
  label_tokenName->SetPlainText(row->s_content);
  label_totalPoint->SetPlainText(Format("{0:#,0.0000}", row->d_tokenValue));
  return true;
}

void UIWalletListItem::UnLoadImg() { QuarnoViewListItemUGUI::UnLoadImg(); }

// Raised at the release only: raised at the press as well, one tap would open the history twice over, its entrance
// starting again and its first page asked for twice.
bool UIWalletListItem::ItemClickHandler(bool b_isPressed) {
  if (!QuarnoViewListItemUGUI::ItemClickHandler(b_isPressed)) return false;
  if (!b_isPressed) {
    DispatchEvent(UIWalletListClickEvent(S_CLICK_WALLETLIST_ITEM_EVENT, _i_loadIndex(), walletData.d_tokenValue));
  }
  return _viewList() && _viewList()->IsClickPossibleItem();
}

void UIWalletListPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_qrbWRW = Child<Text>("label_qrbWRW");
  label_highestPrice = Child<Text>("label_highestPrice");
  label_lowerstPrice = Child<Text>("label_lowerstPrice");
  exchangeQRBToLP = Child<UIWalletExchangeQBRToLP>("exchangeQRBToLP");
  walletList = Child<QuarnoViewListUGUI>("walletList");
  // The pool is made here rather than by the first rows, so that there are items to hear: otherwise no tap would
  // ever reach the history.
  walletList->Init(kListName);
  const ListenerOptions options{.i_priority = 0, .b_isOnce = false, .b_ignoreInvisible = true};
  for (const auto& item : walletList->a_itemAry) {
    if (item) {
      item->AddEventListener(UIWalletListItem::S_CLICK_WALLETLIST_ITEM_EVENT, this,
                             &UIWalletListPopup::OnClickWalletListItem, options);
    }
  }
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
  walletList->Active(true);
  ViewListRows rows;
  for (const auto& token : response.wallet_data) {
    rows.push_back(std::make_shared<UIWalletListItemData>(static_cast<int>(rows.size()), token.token_list.token_count,
                                                          token.token_list.token_name));
  }
  // The template's empty look: without it a member who holds no tokens would see a blank box.
  walletList->Object()->Set("rows", static_cast<int>(rows.size()));
  walletList->DataProvider(std::move(rows), kListName, 0, true);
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

const UIWalletListItemData* UIWalletListPopup::RowAt(int index) const {
  const auto& rows = walletList->GetDataAry();
  if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return nullptr;
  return dynamic_cast<const UIWalletListItemData*>(rows->at(static_cast<size_t>(index)).get());
}

std::vector<UIWalletListItemData> UIWalletListPopup::Rows() const {
  std::vector<UIWalletListItemData> rows;
  for (int index = 0; index < walletList->RowCount(); ++index) {
    if (const auto* row = RowAt(index)) rows.push_back(*row);
  }
  return rows;
}

void UIWalletListPopup::OnClickWalletListItem(const UIWalletListClickEvent& evtObj) {
  const auto hub = UIWalletPanel::Instance();
  hub->UpdateWalletTokenCount(evtObj.d_tokenCount);
  // The history asks for this token's rows by its symbol.
  if (const auto* row = RowAt(evtObj.i_idx)) hub->UpdateWalletSymbol(row->s_content);
  hub->LaunchPopup(UIWalletPanel::POPUP_GENRE::WALLET_HISTORY, false);
}

}  // namespace Trovi
