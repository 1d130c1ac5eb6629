/*
 * Pages through the member's point history under a period and a type filter, and shows the barcode
 * that cancels a payment. Each request carries a cursor, empty for the first page. Its completion
 * appends the rows and sets _endRequest, after which Update may ask for the next page. A changed
 * filter clears the rows and the paging before it sends its own request. Cells keep a copy of
 * their row and pass taps on to the popup.
 */
#include "shop/boxes/ui_lp_usage_history_popup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "api/points.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/barcode.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

const std::string kCellPath = PathManager::UI_POPUP_PATH + "UILPUsageHistoryCell/UILPUsageHistoryCell";
constexpr char kBarcodeNotice[] = "결제 취소 바코드를 만들 수 없습니다.\n잠시 후 다시 시도해 주세요.";

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsLatinWord(std::string_view term) { return !term.empty() && std::ranges::all_of(term, IsLatinLetter); }

// Looks only at the characters touching the term. Digits, spaces and the bytes of Hangul are not
// Latin letters, so LP stands alone in "300LP가", while in "HELP" the E before it rules it out.
bool StandsAlone(const std::string& text, size_t at, size_t length) {
  const bool before = at > 0 && IsLatinLetter(text[at - 1]);
  const bool after = at + length < text.size() && IsLatinLetter(text[at + length]);
  return !before && !after;
}

// A Latin term is replaced only where it stands as a word of its own: a plain replacement garbled the server's English
// words ("help" read "hetp").
std::string Replaced(std::string text, std::string_view oldTerm, std::string_view newTerm) {
  // A term with any other character in it, Hangul for instance, is replaced wherever it occurs.
  // The term must not be empty, since the search moves forward by its length.
  const bool latin = IsLatinWord(oldTerm);
  for (size_t at = text.find(oldTerm); at != std::string::npos; at = text.find(oldTerm, at)) {
    // With "lp" to become "tp", "help lp" is first matched at 2, where the e before it makes the
    // loop skip on to 4; the match at 5 stands alone, and the result is "help tp".
    if (latin && !StandsAlone(text, at, oldTerm.size())) {
      at += oldTerm.size();
      continue;
    }
    text.replace(at, oldTerm.size(), newTerm);
    // Continues behind the inserted text, so a new term that contains the old one is not replaced
    // again.
    at += newTerm.size();
  }
  return text;
}

// Compares the fields that a cell displays or acts on; rows that agree in these look and behave
// alike in a cell.
bool SameEntry(const TransactionData& a, const TransactionData& b) {
  return a.tr_id == b.tr_id && a.contents == b.contents && a.leaflet_point == b.leaflet_point && a.date == b.date &&
         a.barcode == b.barcode;
}

}  // namespace

void UILPUsageHistoryCell::Awake() {
  UIBase::Awake();
  _titleText = Child<Text>(TITLE_TEXT);
  _usageTimeText = Child<Text>(USAGE_TIME_TEXT);
  _usageLPText = Child<Text>(USAGE_LP_TEXT);
  _cancelPaymentBtn = Object()->Require<Button>();
  _cancelPaymentBtn->OnClick.Add(this, &UILPUsageHistoryCell::CancelPayment);
}

void UILPUsageHistoryCell::SetData(const TransactionData& transactionData, Ref<UILPUsageHistoryPopUp> parent) {
  // A cell filled again with the row it already shows keeps its texts as they are.
  if (_transactionData && SameEntry(*_transactionData, transactionData)) return;
  _transactionData = transactionData;
  _parent = parent;
  // Has to come before SetLPointText, which switches the button off again for an amount that is
  // not negative, even if a barcode is present.
  _cancelPaymentBtn->SetInteractable(!transactionData.barcode.empty());
  _titleText->SetPlainText(transactionData.contents);
  _usageTimeText->SetPlainText(transactionData.date);
  SetLPointText();
}

// Only a spending can carry a cancel barcode.
void UILPUsageHistoryCell::SetLPointText() {
  // Zero counts with the gains: it takes the plus sign and colour, and its button is disabled.
  const int32_t amount = _transactionData->leaflet_point;
  const std::string shown = Format("{0:#,###}", amount);
  if (amount < 0) {
    _usageLPText->SetPlainText(shown);
    _usageLPText->SetColor(_minusColor);
  } else {
    _usageLPText->SetPlainText(PLUS_SIGN + shown);
    _usageLPText->SetColor(_plusColor);
    _cancelPaymentBtn->SetInteractable(false);
  }
}

void UILPUsageHistoryCell::CancelPayment() {
  // The button is wired in Awake, before the cell has a row or a popup, hence both checks.
  if (_parent && _transactionData) _parent->CreateCancelPaymentBarcode(_transactionData->barcode);
}

void UILPUsageHistoryPopUp::Init() {
  _transactionDataList.Attach(Child<RecyclingList>(SCROLL_VIEW), kCellPath, {this, &UILPUsageHistoryPopUp::FillCell});
  _lpPointText = Child<Text>(LPPOINT_TEXT);
  _periodText = Child<Text>(PERIOD_TEXT);
  _barcodePanel = Child(BARCODE_PANEL);
  _barcodeImg = _barcodePanel->Child<RawImage>(BARCODE_IMG);
  Child<DropDown>(PERIOD_DROPDOWN)->OnValueChanged.Add(this, &UILPUsageHistoryPopUp::ChangeDropdownValue);
  Child<Button>(BACK_BUTTON)->OnClick.Add(this, &UILPUsageHistoryPopUp::Close);
  _barcodePanel->Child<Button>(BARCODE_CLOSE_BUTTON)->OnClick.Add(this, &UILPUsageHistoryPopUp::HideBarcode);
  const std::array<std::pair<const char*, HISTROY_LIST_TYPE>, 4> toggles{
      {{TOTAL_TOGGLE, HISTROY_LIST_TYPE::Total},
       {ACQUIRE_TOGGLE, HISTROY_LIST_TYPE::Acquire},
       {USAGE_TOGGLE, HISTROY_LIST_TYPE::Usage},
       {PAYMENT_TOGGLE, HISTROY_LIST_TYPE::Payment}}};
  for (const auto& [name, type] : toggles) {
    // The handler ignores the on or off value and passes its type on, as ChangeHistoryType sorts
    // out which report counts. The type is copied into the handler because the loop variable does
    // not outlive its pass.
    Child<Toggle>(name)->OnValueChanged.Add(this, [this, type = type](bool) { ChangeHistoryType(type); });
  }
}

void UILPUsageHistoryPopUp::Show() {
  UIPopupBase::Show();
  // The empty cursor asks for the first page, under the period and type currently chosen.
  RequestLpointHistoryList(_curPeriod, _curHistoryListType, "");
  _whileShown.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UILPUsageHistoryPopUp::SetLPPoint);
}

void UILPUsageHistoryPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  // Pairs with the subscription in Show, so the balance is no longer redrawn once the popup is
  // hidden.
  _whileShown.End();
}

void UILPUsageHistoryPopUp::RequestLpointHistoryList(int period, HISTROY_LIST_TYPE listType,
                                                     const std::string& endCursor) {
  if (TroviWebNet::Instance()->Send()) return Close();
  auto& api = GetApi<API::GetLpointHistoryList>();
  api.RequestData().period = std::to_string(period);
  api.RequestData().list_type = static_cast<uint8_t>(listType);
  api.RequestData().limit = kPageSize;
  api.RequestData().end_cursor = endCursor;
  api.CompleteMsg = {this, &UILPUsageHistoryPopUp::CompleteGetLpointHistoryList};
  // The list's loading look while a first page is on its way; without it the list stood blank, neither empty nor
  // filled.
  if (Transactions().empty()) _transactionDataList.SetLoading();
  // The spinner would otherwise turn for ever after a refused page, since only a good reply reaches the completion.
  api.Request({this, [this] { _transactionDataList.StopLoading(); }});
}

std::string UILPUsageHistoryPopUp::RenameTerms(std::string contents) {
  // The two arrays are matched by index, so an old term and its replacement must share a position.
  // The pairs run in order, each on the result of the one before, so reordering them can change
  // the text.
  for (size_t i = 0; i < _old_LP_CommentArray.size(); ++i) {
    contents = Replaced(std::move(contents), _old_LP_CommentArray[i], _new_TP_CommentArray[i]);
  }
  return contents;
}

void UILPUsageHistoryPopUp::CompleteGetLpointHistoryList(const API::GetLpointHistoryListResponse& response) {
  _pageInfo = response.page_info;
  std::vector<TransactionData> page = response.transactions;
  // Done before the rows are stored, so the cells show, and SameEntry compares, the renamed text.
  for (TransactionData& entry : page) entry.contents = RenameTerms(std::move(entry.contents));
  // Adds to the rows of earlier pages; after a filter change RefreshCellView has already emptied
  // the list.
  _transactionDataList.AddRows(page);
  _periodText->SetPlainText(PERIOD_TITLE + response.transaction_period);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(response.my_info.leaflet_point);
  SetLPPoint();
  // Set last, once the rows and page_info are in place: it is what lets Update ask for the next
  // page.
  _endRequest = true;
}

// The next page, once the last loaded row has come into view.
void UILPUsageHistoryPopUp::Update() {
  if (!_endRequest || !_pageInfo.next_page || Transactions().empty()) return;
  // CellAt gives nothing while the row has no cell. With 20 rows loaded, index 19 is tested, and
  // no further page is asked for until it has one.
  if (!_transactionDataList.CellAt(static_cast<int>(Transactions().size()) - 1)) return;
  // Cleared before the request goes out; otherwise a later Update, with the last row still in
  // view, would ask for the same cursor again and its rows would be listed twice.
  _endRequest = false;
  RequestLpointHistoryList(_curPeriod, _curHistoryListType, _pageInfo.end_cursor);
}

// The toggle that goes off reports first, with the type in force, and changes nothing.
void UILPUsageHistoryPopUp::ChangeHistoryType(HISTROY_LIST_TYPE type) {
  if (type == _curHistoryListType) return;
  _curHistoryListType = type;
  // Must precede the request, which gives the list its loading look only when there are no rows.
  RefreshCellView();
  RequestLpointHistoryList(_curPeriod, type, "");
}

void UILPUsageHistoryPopUp::ChangeDropdownValue(int value) {
  // The first option, 0, gives a period of 30 and the next, 1, gives 60. A value outside the
  // options keeps the period in force, though the list is still loaded afresh.
  if (value >= 0 && value <= static_cast<int>(DROPDOWN_OPTION_TYPE::ThreeMonth)) _curPeriod = 30 * (value + 1);
  RefreshCellView();
  RequestLpointHistoryList(_curPeriod, _curHistoryListType, "");
}

// The paging of the last filter ends with its rows, so that no page of it can follow the new filter's first.
void UILPUsageHistoryPopUp::RefreshCellView() {
  // Holds Update back until the first page of the new filter has arrived.
  _endRequest = false;
  _pageInfo = {};
  _transactionDataList.SetRows({});
}

void UILPUsageHistoryPopUp::SetLPPoint() {
  _lpPointText->SetPlainText(Format("{0:#,###}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()) + "TP");
}

void UILPUsageHistoryPopUp::FillCell(UILPUsageHistoryCell& cell, const TransactionData& row, int /*index*/) {
  cell.SetData(row, this);
}

void UILPUsageHistoryPopUp::CreateCancelPaymentBarcode(const std::string& barcode) {
  TexturePtr picture;
  // Encoding reports a barcode it cannot draw by throwing. The handler returns before the panel is
  // touched, so it does not open with the picture of an earlier barcode.
  try {
    picture = Util::BarcodeEncode(barcode, kBarcodeSize, kBarcodeSize, BarcodeFormat::CODE_128);
  } catch (const std::exception& error) {
    Log::Warning(std::string("The cancel barcode cannot be drawn: ") + error.what());
    return ShowNotice(kBarcodeNotice);  // a barcode that cannot be drawn would otherwise leave the tap unanswered
  }
  _barcodeImg->SetTexture(picture);
  ShowBarcode();
}

void UILPUsageHistoryPopUp::ShowBarcode() { _barcodePanel->SetActive(true); }

void UILPUsageHistoryPopUp::HideBarcode() {
  _barcodePanel->SetActive(false);
  // The payment may have been cancelled while the barcode was on show, so the balance is asked for
  // again as the panel closes.
  RequestMyLeafletPoint();
}

void UILPUsageHistoryPopUp::RequestMyLeafletPoint() { GetApi<API::GetMyLeafletPoint>().Request(); }

}  // namespace Trovi
