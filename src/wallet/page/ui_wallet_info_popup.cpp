/*
 * Shows one token and its history, and leads on to the exchange and withdrawal wizards. Show
 * stores which token it is and selects the All tab; SelectTab drops the old rows and asks for the
 * first page, and each reply fills the texts and appends its rows. The list then asks for further
 * pages itself, as its last row comes into view. The stored page info carries the cursor from one
 * request to the next, and the stored token data is what the wizards are given.
 */
#include "wallet/page/ui_wallet_info_popup.h"

#include "api/wallet.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/clipboard.h"
#include "wallet/page/ui_wallet_history_cell.h"
#include "wallet/page/wallet_amounts.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/wallet_popups.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using TOGGLE_TYPE = UIWalletInfoPopUp::TOGGLE_TYPE;

const std::string kHistoryCell = PathManager::UI_POPUP_PATH + "UIWalletInfoPopUp/UIWalletHistoryCell";

// The request counts its list types from 1 and the tabs from 0: All_Toggle, 0, asks for 1 and
// Failed_Toggle, 3, asks for 4.
int ListTypeOf(TOGGLE_TYPE tab) { return static_cast<int>(tab) + 1; }

}  // namespace

void CopyToClipboard(const std::string& text, const std::string& notice) {
  Use<platform::Clipboard>().SetText(text);
  ShowNoticeOnTop(notice);
}

// On true the caller simply goes on and goOn is not run; on false the caller must stop, as goOn
// may run later in its place.
bool HasOtpOrOffersIt(Action goOn, Action onClose) {
  if (PlayerInfo::GetInstnace()->_b_hasOTPKey()) return true;
  // The lambda holds copies of both actions, because it runs after this function has returned.
  ShowNoticeOnTop(UIWalletInfoPopUp::OPT_WARNING_MESSAGE, Action::Unowned([goOn, onClose] {
                    const auto popup = ShowPopup<UIWalletOTPSettingPopUp>();
                    if (!popup) return;
                    popup->AfterRegistration = goOn;  // else a player who registered to pay starts again
                    // Set only when given, so an empty onClose does not overwrite the popup's own
                    // callback.
                    if (onClose) popup->HideCallBack = onClose;
                  }));
  return false;
}

Ref<UIWalletInfoPopUp> UIWalletInfoPopUp::Open(const std::string& tokenSymbol, STATUS_TYPE status,
                                               const std::string& kakaoURL) {
  // The parameter object is shared between openings, so each field is written here and none is
  // left from the token before.
  auto& param = Param();
  param.TokenSymbol = tokenSymbol;
  param.Status = status;
  param.KaKaoURL = kakaoURL;
  return ShowPopup<UIWalletInfoPopUp>(param);
}

void UIWalletInfoPopUp::Init() {
  const Ref<SceneObject> tabs = Child("Toggle_Group");
  for (int tab = 0; tab < static_cast<int>(TOGGLE_TYPE::Max_Type); ++tab) {
    const auto toggle = tabs->Child<Toggle>(EnumName(static_cast<TOGGLE_TYPE>(tab)));
    // Switched off without notifying, so building the popup sends no request; the first one comes
    // from Show.
    toggle->SetIsOnWithoutNotify(false);
    // The tab is captured by value, since the loop variable is gone by the time the toggle
    // changes.
    toggle->OnValueChanged.Add(this, [this, tab](bool) { ToggleChange(tab); });
    const auto index = static_cast<size_t>(tab);
    _toggleArray.at(index) = toggle;
    _toggleNoneImageArray.at(index) = toggle->Child("None_Img");
    _toggleCheckImageArray.at(index) = toggle->Child("Check_Img");
    ShowTabLook(index, false);
  }
  _scroller = Child<RecyclingList>("History_List");
  _scroller->SetSource(this);
  // Measured once from the template, as the rows all have the same height.
  _cellViewHeight = RecyclingList::TemplateSize(kHistoryCell).y;

  _currentValue = Child<Text>("CurrentValue_Text");
  _upperValue = Child<Text>("UpperValue_Text");
  _lowerValue = Child<Text>("LowerValue_Text");
  _tokenCount = Child<Text>("TokenCount_Text");
  _exchangeDesc = Child<Text>("ExchangeDesc_Text");
  _exchangeBonus = Child<Text>("ExchangeBonus_Text");
  _address = Child<Text>("Address_Text");
  _emptyObject = Child("Empty_Obj");
  Child<Button>("ExchangePoint_Btn")->OnClick.Add(this, &UIWalletInfoPopUp::ExchangeClick);
  Child<Button>("WithDraw_Btn")->OnClick.Add(this, &UIWalletInfoPopUp::WithDrawClick);
  Child<Button>("CopyAddress_Btn")->OnClick.Add(this, &UIWalletInfoPopUp::AddressCopyClick);
  Child<Button>("Kakao_Btn")->OnClick.Add(this, &UIWalletInfoPopUp::KaKaoClick);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIWalletInfoPopUp::BackClick);
  _whileAlive.Add(WalletEvents().TokenPopupReset, this, &UIWalletInfoPopUp::Reset);
}

void UIWalletInfoPopUp::Show(const UIWalletInfoPopUpParam& parameter) {
  UIPopupBase::Show();
  // The symbol has to be stored before SelectTab, whose request reads it.
  _curTokenSymbol = parameter.TokenSymbol;
  _status = parameter.Status;
  _kakaoURL = parameter.KaKaoURL;
  ClearTexts();
  _address->SetPlainText(PlayerInfo::GetInstnace()->_s_walletAddress());
  SelectTab(TOGGLE_TYPE::All_Toggle);
}

// The token, its status and its address stay as Show set them; the texts and the history start
// over.
void UIWalletInfoPopUp::Reset() {
  ClearTexts();
  SelectTab(TOGGLE_TYPE::All_Toggle);
}

void UIWalletInfoPopUp::ClearTexts() {
  _currentValue->SetPlainText("-");
  _upperValue->SetPlainText("-");
  _lowerValue->SetPlainText("-");
  _tokenCount->SetPlainText("");
  _exchangeDesc->SetPlainText("");
  _exchangeBonus->SetPlainText("");
}

// Runs both when a toggle goes on and when it goes off. Going off only changes its look; going on
// selects the tab, unless it is the current one, which would load the same history again.
void UIWalletInfoPopUp::ToggleChange(int toggleType) {
  const auto index = static_cast<size_t>(toggleType);
  if (!_toggleArray.at(index)->IsOn()) return ShowTabLook(index, false);
  if (static_cast<TOGGLE_TYPE>(toggleType) != _curType) SelectTab(static_cast<TOGGLE_TYPE>(toggleType));
}

// Every selection starts from the first page, the All tab's too when it was selected already. The others go off
// silently here, so they take their unselected look here as well.
void UIWalletInfoPopUp::SelectTab(TOGGLE_TYPE tab) {
  const auto selected = static_cast<size_t>(tab);
  // Set silently, else it would come back through ToggleChange, where _curType is still the old
  // tab, and select a second time.
  _toggleArray.at(selected)->SetIsOnWithoutNotify(true);
  for (size_t other = 0; other < _toggleArray.size(); ++other) {
    if (other == selected) continue;
    _toggleArray.at(other)->SetIsOnWithoutNotify(false);
    ShowTabLook(other, false);
  }
  _curType = tab;
  // Must come before the request: without page info the cursor is empty, which asks for the first
  // page, while the old tab's cursor would continue the wrong list.
  _pageInfoData.reset();
  RequestHistory(ListTypeOf(tab));
  _historyList.clear();
  ShowTabLook(selected, true);
  // Reloaded after the clear, so the old tab's rows leave the screen without waiting for the
  // reply.
  _scroller->Reload();
  _scroller->JumpTo(0);
}

void UIWalletInfoPopUp::ShowTabLook(size_t tab, bool selected) {
  _toggleNoneImageArray.at(tab)->SetActive(!selected);
  _toggleCheckImageArray.at(tab)->SetActive(selected);
}

void UIWalletInfoPopUp::RequestHistory(int listType) {
  // The empty notice is hidden while loading, as only a reply can tell that there are no rows.
  _emptyObject->SetActive(false);
  auto& api = GetApi<API::GetWalletHistoryList>();
  auto& request = api.RequestData();
  request.symbol = _curTokenSymbol;
  request.end_cursor = _pageInfoData ? _pageInfoData->end_cursor : "";
  request.limit = MAX_LIST_COUNT;
  request.list_type = static_cast<uint8_t>(listType);
  // GetCellView also takes a set CompleteMsg as the sign that a request is under way.
  api.CompleteMsg = {this, &UIWalletInfoPopUp::CompleteGetWalletHistoryList};
  api.ErroreMsg = {this, &UIWalletInfoPopUp::ErrorGetWalletHistoryList};
  api.Request();
}

void UIWalletInfoPopUp::CompleteGetWalletHistoryList(const API::GetWalletHistoryListResponse& reply) {
  // Stored before the list reloads, because GetCellView reads it to decide whether another page
  // follows.
  _pageInfoData = reply.page_info;
  _data = reply.token_data;
  // Cut as decimals, not in single precision, which would show a price of 45000123 as 45,000,124.5.
  _currentValue->SetPlainText(GroupedPrice(_data->current_price) + "원");
  _upperValue->SetPlainText(GroupedPrice(_data->high_price));
  _lowerValue->SetPlainText(GroupedPrice(_data->low_price));
  _tokenCount->SetPlainText(Format("{0} {1}", _data->token_count, _data->token_name));
  _exchangeDesc->SetPlainText(Format(LIMIT_MSG, _data->exchange_token_to_lp_daily_limit, _data->token_name,
                                     _data->exchange_token_to_lp_limit, _data->token_name));
  _exchangeBonus->SetPlainText(Format(BONUS_MSG, _data->bonus_rate));
  // Appended, since a reply may be a later page: 20 rows and then 5 make 25. SelectTab has emptied
  // the list for a first page.
  _historyList.insert(_historyList.end(), reply.data.begin(), reply.data.end());
  _emptyObject->SetActive(_historyList.empty());
  _scroller->Reload();
}

// The rows loaded so far stay, and so does the page info, so the cursor still stands where the
// failed request began.
void UIWalletInfoPopUp::ErrorGetWalletHistoryList(const std::string& /*error*/, const std::string& /*errorMsg*/) {
  _scroller->Reload();
}

int UIWalletInfoPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_historyList.size()); }

float UIWalletInfoPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellViewHeight; }

// Reaching the last row asks for the next page, unless one of this popup's is on its way.
Ref<Component> UIWalletInfoPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  // With 20 rows, index 19 is the last.
  const bool last = static_cast<size_t>(dataIndex) + 1 == _historyList.size();
  if (_pageInfoData && _pageInfoData->NextPage() && last && !GetApi<API::GetWalletHistoryList>().CompleteMsg) {
    RequestHistory(ListTypeOf(_curType));
  }
  const auto cell = list.TakeCell<UIWalletHistoryCell>(kHistoryCell);
  // Filled on each request, as the list may hand out a cell that showed another row.
  cell->SetData(_historyList.at(static_cast<size_t>(dataIndex)));
  return cell;
}

void UIWalletInfoPopUp::BackClick() { Close(); }

// Before the first history reply there is no token to hand on, and no wizard opens.
void UIWalletInfoPopUp::ExchangeClick() {
  // Passes itself as the action to go on with, so after registration the whole click runs again,
  // checks included. The offer comes before the test for token data, so it appears even while the
  // history is loading.
  if (!HasOtpOrOffersIt({this, &UIWalletInfoPopUp::ExchangeClick}) || !_data) return;
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = _data->token_name;
  ShowPopup<UIWalletLPExChangePopUp>(param);
}

void UIWalletInfoPopUp::WithDrawClick() {
  // Tested first, so nobody is led through registration for a token that cannot be withdrawn.
  if (_status == STATUS_TYPE::WITHDRAWAL_RESTRICTIONS_TYPE) return ShowNoticeOnTop(WITHDRAWAL_RESTRICTED);
  if (!HasOtpOrOffersIt({this, &UIWalletInfoPopUp::WithDrawClick}) || !_data) return;
  // The balance, commission and minimum are those of the latest history reply.
  auto& param = UIWalletWithDrawPopUp::Param();
  param.TokenName = _data->token_name;
  param.TokenCount = _data->token_count;
  param.WithDrawCommisionSymbol = _data->withdraw_commission_symbol;
  param.WithDrawCommision = _data->withdraw_commission;
  param.MinimumWithDrawAmount = _data->minimum_withdraw_amount;
  ShowPopup<UIWalletWithDrawPopUp>(param);
}

void UIWalletInfoPopUp::AddressCopyClick() { CopyToClipboard(_address->Value(), COPIED_MESSAGE); }

void UIWalletInfoPopUp::KaKaoClick() { platform::OpenWebPage(_kakaoURL); }

}  // namespace Trovi
