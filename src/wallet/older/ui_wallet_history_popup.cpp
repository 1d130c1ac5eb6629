#include "wallet/older/ui_wallet_history_popup.h"

#include "api/wallet.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_panel.h"

namespace Trovi {
namespace {

constexpr std::pair<UIWalletHistoryPopup::REQUEST_TYPE, const char*> kFilterButtons[] = {
    {UIWalletHistoryPopup::REQUEST_TYPE::ALL, "btn_all"},
    {UIWalletHistoryPopup::REQUEST_TYPE::WITHDRAW, "btn_withdraw"},
    {UIWalletHistoryPopup::REQUEST_TYPE::DEPOSIT, "btn_deposit"},
    {UIWalletHistoryPopup::REQUEST_TYPE::FAILED, "btn_failed"}};

// The wire numbers its lists apart from the filters: 1 all, 2 deposits, 3 withdrawals, 4 failed.
uint8_t WireListType(UIWalletHistoryPopup::REQUEST_TYPE filter) {
  switch (filter) {
    case UIWalletHistoryPopup::REQUEST_TYPE::WITHDRAW:
      return 3;
    case UIWalletHistoryPopup::REQUEST_TYPE::DEPOSIT:
      return 2;
    case UIWalletHistoryPopup::REQUEST_TYPE::FAILED:
      return 4;
    default:
      return 1;
  }
}

}  // namespace

void UIWalletHistoryListItem::Awake() {
  label_tokenName = Child<Text>("label_tokenName");
  label_date = Child<Text>("label_date");
  label_tokenValue = Child<Text>("label_tokenValue");
  label_tokenValue->SetPlainText("0");
  Child<Button>("btn_item")->OnClick.Add(this, [this] {
    if (_popup) _popup->OnClickedItemEvent(_index);
  });
}

// A recycled cell keeps nothing of the row it showed before, its icon included.
void UIWalletHistoryListItem::SetData(const UIWalletHistoryListItemData& data, Ref<UIWalletHistoryPopup> popup,
                                      int index) {
  _popup = std::move(popup);
  _index = index;
  static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
      {"withdraw", "withdraw"}, {"deposit", "deposit"}, {"randombox", "deposit"},
      {"failed", "failed"},     {"mining", "mining"},   {"exchange", "exchange"}};
  std::string kind;
  for (const auto& [type, icon] : kIcons) {
    if (data.type == type) kind = icon;
  }
  Object()->Set("kind", kind);
  label_tokenValue->SetPlainText(Format(kAmountPattern, data.amount));
  label_date->SetPlainText(data.date);
  label_tokenName->SetPlainText(data.tx_hash);
}

std::string UIWalletHistoryListItem::IconKind() const { return Object()->Get("kind").AsString(); }

void UIWalletHistoryPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  btn_letWithdraw = Child<Button>("btn_letWithdraw");
  btn_letDeposit = Child<Button>("btn_letDeposit");
  label_walletValue = Child<Text>("label_walletValue");
  _rows.Attach(Child<RecyclingList>("list_history"), kCellTemplate,
               {this, [this](UIWalletHistoryListItem& cell, const UIWalletHistoryListItemData& row, int index) {
                  cell.SetData(row, this, index);
                }});
  _rows.SetFooter(kCellTemplate + std::string("Loading"));
  _rows.List()->OnCellVisibilityChanged.Add(this, &UIWalletHistoryPopup::OnRowShown);
  btn_letWithdraw->OnClick.Add(this, &UIWalletHistoryPopup::LetWithdraw);
  btn_letDeposit->OnClick.Add(this, [this] {
    Utils::BtnDelayEnable(btn_letDeposit, 0.5);
    UIWalletPanel::Instance()->LaunchPopup(UIWalletPanel::POPUP_GENRE::DEPOSIT, false);
    PlayClick();
  });
  for (const auto& [filter, name] : kFilterButtons) {
    Child<Button>(name)->OnClick.Add(this, [this, filter] {
      SetHistoryFilter(filter);
      PlayClick();
    });
  }
}

// The withdraw popup opens from the reply, once the server says withdrawals are open.
void UIWalletHistoryPopup::LetWithdraw() {
  Utils::BtnDelayEnable(btn_letWithdraw, 0.5);
  GetApi<API::WalletWithDrawService>().Request();
}

void UIWalletHistoryPopup::SetStage() {
  b_nextVideoListPageNation = false;
  s_endCursor.clear();
  btn_letWithdraw->SetInteractable(true);
  btn_letDeposit->SetInteractable(true);
  const auto hub = UIWalletPanel::Instance();
  const std::string amount = hub->_d_tokenCount().value_or("0");
  label_walletValue->SetPlainText(Format("{0:#,0.0000} {1}", amount, hub->WalletSymbol()));
  SetHistoryFilter(REQUEST_TYPE::ALL);
}

void UIWalletHistoryPopup::LaunchPanel(bool b_showFlag) {
  UIWalletPopupBase::LaunchPanel(b_showFlag);
  if (!b_showFlag) UIWalletPanel::Instance()->ReloadWalletList();
}

void UIWalletHistoryPopup::SetHistoryFilter(REQUEST_TYPE filter) {
  requestType = filter;
  s_endCursor.clear();
  for (const auto& [kind, name] : kFilterButtons) Child(name)->Set("selected", kind == filter);
  _rows.SetLoading();
  RequestPage();
}

void UIWalletHistoryPopup::RequestPage() {
  auto& request = _history.RequestData();
  request.symbol = UIWalletPanel::Instance()->WalletSymbol();
  request.list_type = WireListType(requestType);
  request.end_cursor = s_endCursor;
  request.limit = kPageSize;
  _history.CompleteMsg = {this, &UIWalletHistoryPopup::CompleteGetWalletHistoryList};
  _pageOnItsWay = true;
  _history.Request({this, [this] {
                      _pageOnItsWay = false;
                      _rows.StopLoading();
                      _rows.SetLoadingMore(false);
                    }});
}

// The next page is asked for once the last row comes into view.
void UIWalletHistoryPopup::OnRowShown(Ref<Component> /*cell*/, int index, bool visible) {
  if (!visible || index + 1 != static_cast<int>(Rows().size()) || _pageOnItsWay) return;
  if (!b_nextVideoListPageNation) return Log::Debug("마지막 페이지 입니다 !");
  _rows.SetLoadingMore(true);
  RequestPage();
}

void UIWalletHistoryPopup::CompleteGetWalletHistoryList(const API::GetWalletHistoryListResponse& response) {
  _pageOnItsWay = false;
  s_endCursor = response.page_info.end_cursor;
  b_nextVideoListPageNation = response.page_info.next_page == "true";
  if (!Rows().empty()) return _rows.AddRows(response.data);
  _rows.SetRows(response.data);
  if (_withdrawTransactionID.empty()) return;
  const auto id = ParseInt<int32_t>(std::exchange(_withdrawTransactionID, {}));
  for (const auto& row : Rows()) {
    if (!id || row.transaction_id != *id) continue;
    UIWalletPanel::Instance()->LaunchPopup(UIWalletPanel::POPUP_GENRE::WITHDRAW_DEPOSIT_DETAILINFO, false);
    UIWalletPanel::Instance()->CurrentPopup()->DataProvider(row);
    return;
  }
}

void UIWalletHistoryPopup::ReLoadHistoryList(const std::string& s_transactionID) {
  _withdrawTransactionID = s_transactionID;
  SetHistoryFilter(REQUEST_TYPE::ALL);
}

void UIWalletHistoryPopup::OnClickedItemEvent(int index) {
  Log::Debug("clicked item :" + std::to_string(index));
  if (index < 0 || index >= static_cast<int>(Rows().size())) return;
  const auto hub = UIWalletPanel::Instance();
  hub->LaunchPopup(UIWalletPanel::POPUP_GENRE::WITHDRAW_DEPOSIT_DETAILINFO, false);
  hub->CurrentPopup()->DataProvider(Rows().at(index));
}

}  // namespace Trovi
