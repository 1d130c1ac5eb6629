/*
 * Lists the movements of the hub's current token, page by page and by filter, and leads on to the
 * deposit, withdraw and detail popups. Choosing a filter empties the rows and the cursor and asks
 * for the first page; each reply appends its rows and stores the cursor that the next pull sends.
 * a_providerData is the popup's own store of rows, handed to the list view again after each
 * change. _pageOnItsWay keeps pulls from overlapping a request and decides between the spinner and
 * the empty look.
 */
#include "wallet/older/ui_wallet_history_popup.h"

#include "api/wallet.h"
#include "core/util/utils.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_panel.h"

namespace Trovi {
namespace {

// Used twice: AddEvent hooks up the clicks from it, and SetHistoryFilter marks the chosen button.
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

// The labels are looked up only once the base has succeeded. The amount reads "0" until LoadImg
// fills the row.
bool UIWalletHistoryListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  label_tokenName = Child<Text>("label_tokenName");
  label_date = Child<Text>("label_date");
  label_tokenValue = Child<Text>("label_tokenValue");
  label_tokenValue->SetPlainText("0");
  return true;
}

// A kind without an icon shows none: kept from the row that a recycled item showed before, its icon named that row's
// kind on this one.
bool UIWalletHistoryListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  // The list holds rows by their base type, so a row of another type gives null here and the load
  // reports failure.
  const auto* row = dynamic_cast<const UIWalletHistoryListItemData*>(
      _viewList()->GetDataAry()->at(static_cast<size_t>(i_loadIndex)).get());
  if (!row) return false;
  // A random box counts as a deposit for its icon; the other kinds have their own.
  static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
      {"withdraw", "withdraw"}, {"deposit", "deposit"}, {"randombox", "deposit"},
      {"failed", "failed"},     {"mining", "mining"},   {"exchange", "exchange"}};
  // Stays empty when no entry matches, and is written all the same, which is what wipes a recycled
  // item's icon.
  std::string kind;
  for (const auto& [type, icon] : kIcons) {
    if (row->s_type == type) kind = icon;
  }
  Object()->Set("kind", kind);
  label_tokenValue->SetPlainText(Format(kAmountPattern, row->Amount));
  label_date->SetPlainText(row->s_date);
  label_tokenName->SetPlainText(row->s_txHash);
  return true;
}

// Gives what LoadImg last wrote: empty for a kind without an icon.
std::string UIWalletHistoryListItem::IconKind() const { return Object()->Get("kind").AsString(); }

void UIWalletHistoryPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  btn_letWithdraw = Child<Button>("btn_letWithdraw");
  btn_letDeposit = Child<Button>("btn_letDeposit");
  label_walletValue = Child<Text>("label_walletValue");
  list_history = Child<QuarnoViewListUGUI>("list_history");
  _loadingLook = Child("obj_historyLoading");
  _emptyLook = Child("obj_historyEmpty");
  list_history->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this,
                                 &UIWalletHistoryPopup::OnNextsLimitedFlickingEvent);
  list_history->AddEventListener(QuarnoViewListUGUI::S_CLICKED_ITEM_EVENT, this,
                                 &UIWalletHistoryPopup::OnClickedItemEvent);
  btn_letWithdraw->OnClick.Add(this, &UIWalletHistoryPopup::LetWithdraw);
  btn_letDeposit->OnClick.Add(this, [this] {
    Utils::BtnDelayEnable(btn_letDeposit, 0.5);
    UIWalletPanel::Instance()->LaunchPopup(UIWalletPanel::POPUP_GENRE::DEPOSIT, false);
    PlayClick();
  });
  for (const auto& [filter, name] : kFilterButtons) {
    // The filter is captured by value, since the handler outlives this loop.
    Child<Button>(name)->OnClick.Add(this, [this, filter] {
      s_endCursor.clear();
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
  // Until a reply says that there are more pages, a pull past the end asks for nothing.
  b_nextVideoListPageNation = false;
  s_endCursor.clear();
  Child<Button>("btn_withdraw")->SetEnabled(true);
  Child<Button>("btn_deposit")->SetEnabled(true);
  const auto hub = UIWalletPanel::Instance();
  // A hub that has no count for the token shows 0.
  const std::string amount = hub->_d_tokenCount().value_or("0");
  label_walletValue->SetPlainText(Format("{0:#,0.0000} {1}", amount, hub->WalletSymbol()));
  InitHistoryViewList();
  // Comes last because it sends the request; the list has been set up by then.
  SetHistoryFilter(REQUEST_TYPE::ALL);
}

void UIWalletHistoryPopup::InitHistoryViewList() {
  a_providerData.clear();
  list_history->Object()->SetActive(true);
  list_history->Active(true);
  list_history->DataProvider(a_providerData, kListName, 0, true, false);
}

void UIWalletHistoryPopup::LaunchPanel(bool b_showFlag) {
  UIWalletPopupBase::LaunchPanel(b_showFlag);
  // Closing the popup has the hub load its wallet list again; opening it does not.
  if (!b_showFlag) UIWalletPanel::Instance()->ReloadWalletList();
}

// The first page of the filter is asked for. The list keeps a copy of its rows, so the emptied rows are handed to it
// again with a refresh: else the rows of the filter before stayed on the screen until a page came, or for good when
// it was refused.
void UIWalletHistoryPopup::SetHistoryFilter(REQUEST_TYPE filter) {
  a_providerData.clear();
  list_history->DataProvider(a_providerData, kListName, 0, true);
  // The filter and the empty cursor must both be set before RequestPage, which reads them to build
  // the request.
  requestType = filter;
  s_endCursor.clear();
  for (const auto& [kind, name] : kFilterButtons) Child(name)->Set("selected", kind == filter);
  RequestPage();
}

// Serves first and later pages alike: an empty cursor asks from the start, a stored one goes on
// after the last reply. The symbol is read from the hub at each request.
void UIWalletHistoryPopup::RequestPage() {
  auto& request = _history.RequestData();
  request.symbol = UIWalletPanel::Instance()->WalletSymbol();
  request.list_type = WireListType(requestType);
  request.end_cursor = s_endCursor;
  request.limit = kPageSize;
  _history.CompleteMsg = {this, &UIWalletHistoryPopup::CompleteGetWalletHistoryList};
  // Set before ShowLooks, which reads it, and before the request goes out, so that nothing that
  // ends the wait can be overwritten by it.
  _pageOnItsWay = true;
  ShowLooks();
  // This callback ends the wait without adding rows: the spinner goes, the empty look may show,
  // and a pull can ask again.
  _history.Request({this, [this] {
                      _pageOnItsWay = false;
                      ShowLooks();
                    }});
}

// A spinner while the first page is on its way, and the empty look once it came without rows.
void UIWalletHistoryPopup::ShowLooks() {
  // With rows on the screen neither look shows, so a later page loads without the spinner.
  _loadingLook->SetActive(_pageOnItsWay && a_providerData.empty());
  _emptyLook->SetActive(!_pageOnItsWay && a_providerData.empty());
}

// The next page is asked for when the list is pulled past its end.
void UIWalletHistoryPopup::OnNextsLimitedFlickingEvent(const CustomEvent& /*evtObj*/) {
  if (!b_nextVideoListPageNation) return Log::Debug("마지막 페이지 입니다 !");
  // A pull during a request is dropped: it would send the same cursor again, and the same rows
  // would be appended twice.
  if (!_pageOnItsWay) RequestPage();
}

void UIWalletHistoryPopup::CompleteGetWalletHistoryList(const API::GetWalletHistoryListResponse& response) {
  _pageOnItsWay = false;
  s_endCursor = response.page_info.end_cursor;
  // The flag comes as text, and only exactly "true" means another page.
  b_nextVideoListPageNation = response.page_info.next_page == "true";
  // Taken before the new rows go in: above zero means that this reply continues a list already
  // shown.
  const size_t heldBefore = a_providerData.size();
  for (const auto& row : response.data) {
    // The whole server row goes in last, as the Data that the detail popup is later given.
    a_providerData.push_back(std::make_shared<UIWalletHistoryListItemData>(row.transaction_id, row.type, row.tx_hash,
                                                                           row.date, row.amount, "", row));
  }
  // Must follow the appending, as it tests whether there are rows.
  ShowLooks();
  if (heldBefore > 0) {
    // A later page hands over the list's current cue point instead of 0, so the member is not sent
    // back to the top.
    list_history->DataProvider(a_providerData, kListName, list_history->_f_minMoveCuePoint(), true);
    list_history->Active(true);
    return;
  }
  list_history->DataProvider(a_providerData, kListName, 0, true);
  list_history->Active(true);
  if (!a_providerData.empty()) list_history->StartInitSlideMotion(0);
  if (_withdrawTransactionID.empty()) return;
  // The exchange empties the stored id, so the detail opens at most once for each reload, and an
  // id that is not on this first page is dropped. One that does not read as a number leaves id
  // empty, and the loop does not run.
  const auto id = ParseInt<int32_t>(std::exchange(_withdrawTransactionID, {}));
  for (int index = 0; id && index < static_cast<int>(a_providerData.size()); ++index) {
    if (RowAt(index)->i_idx != *id) continue;
    UIWalletPanel::Instance()->LaunchPopup(UIWalletPanel::POPUP_GENRE::WITHDRAW_DEPOSIT_DETAILINFO, false);
    // The popup is launched first, so that CurrentPopup is the detail popup when the row is passed
    // on.
    UIWalletPanel::Instance()->CurrentPopup()->DataProvider(RowAt(index)->Data);
    return;
  }
}

// Shows the list afresh and then opens one movement: the id waits in _withdrawTransactionID until
// the first page arrives. The filter goes back to all, so the movement is looked for among every
// kind.
void UIWalletHistoryPopup::ReLoadHistoryList(const std::string& s_transactionID) {
  _withdrawTransactionID = s_transactionID;
  s_endCursor.clear();
  SetHistoryFilter(REQUEST_TYPE::ALL);
}

void UIWalletHistoryPopup::OnClickedItemEvent(const QuarnoViewListClickItemEvent& evtObj) {
  const int index = evtObj.i_clickedItemLoadIndex;
  Log::Debug("clicked item :" + std::to_string(index));
  const auto* row = RowAt(index);
  // An index outside the held rows opens nothing.
  if (!row) return;
  const auto hub = UIWalletPanel::Instance();
  hub->LaunchPopup(UIWalletPanel::POPUP_GENRE::WITHDRAW_DEPOSIT_DETAILINFO, false);
  hub->CurrentPopup()->DataProvider(row->Data);
}

// Gives null for an index out of range and for a row of another type. The pointer belongs to
// a_providerData, so it must not be kept past a change of filter, which clears the rows.
const UIWalletHistoryListItemData* UIWalletHistoryPopup::RowAt(int index) const {
  if (index < 0 || index >= static_cast<int>(a_providerData.size())) return nullptr;
  return dynamic_cast<const UIWalletHistoryListItemData*>(a_providerData[static_cast<size_t>(index)].get());
}

std::vector<API::GetWalletHistoryListResponse::Data> UIWalletHistoryPopup::Rows() const {
  std::vector<API::GetWalletHistoryListResponse::Data> rows;
  // RowAt needs no null check here: the index stays in range, and the rows appended from replies
  // are all of the type it casts to.
  for (int index = 0; index < static_cast<int>(a_providerData.size()); ++index) rows.push_back(RowAt(index)->Data);
  return rows;
}

}  // namespace Trovi
