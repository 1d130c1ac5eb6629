/*
 * Shows a member's token history in one of three popups, chosen from the wallet's state. The
 * holder keeps the reply document and the token count, then launches one popup, which fetches both
 * back from the holder. Every launch runs the same course in the base class: events once, then the
 * stage, the growth, the list and the counting number; the derived popups add to the stage and the
 * events. A missing value travels as a MissingValue exception, which has to be caught within this
 * code.
 */
#include "wallet/my_page_tokens/ui_my_page_token_popups.h"

#include <cmath>
#include <map>

#include "api/wallet.h"
#include "core/motion/elastic_motion.h"
#include "core/overlay/message_box.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "wallet/wizards/amount_text.h"

namespace Trovi {
namespace {

constexpr char kListName[] = "leafletHistory";

// The document's values are read as texts, numbers included; anything else reads as nothing.
std::optional<std::string> TextOf(const Json& value) {
  // A text passes as it is and a number in its JSON form, so "300" and 300 both read as "300".
  if (value.IsString()) return value.AsString();
  if (value.IsNumber()) return value.Dump();
  return std::nullopt;
}

// Thrown by Required and carries the key, so that the message can name what was missing.
struct MissingValue {
  std::string key;
};

// An absent key, a null, a boolean and a parent that is no object all count as missing. An empty
// text does not: it is returned as a value, and the holder relies on that for a member without an
// address.
std::string Required(const Json& object, std::string_view key) {
  const auto text = object.IsObject() && object.Has(key) ? TextOf(object[key]) : std::nullopt;
  if (!text) throw MissingValue{std::string(key)};
  return *text;
}

void ShowFailure(const MissingValue& missing) { ShowMessageBox(Format("'{0}' 값을 읽을 수 없습니다.", missing.key)); }

}  // namespace

// ---- History rows

bool UIMyPage_tokenHistoryListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  img_useIcon = Child<Image>("img_useIcon");
  label_iconStatus = Child<Text>("label_iconStatus");
  label_date = Child<Text>("label_date");
  label_historyDesc = Child<Text>("label_historyDesc");
  label_amount = Child<Text>("label_amount");
  return true;
}

bool UIMyPage_tokenHistoryListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  // The cast gives null for a row of another type, and the item then reports that it loaded
  // nothing.
  const auto* row = dynamic_cast<const UIMyPage_tokenHistoryListItemData*>(
      _viewList()->GetDataAry()->at(static_cast<size_t>(i_loadIndex)).get());
  if (!row) return false;
  SetData(*row);
  return true;
}

void UIMyPage_tokenHistoryListItem::SetData(const UIMyPage_tokenHistoryListItemData& data) {
  // The first word decides the "used" look and the second is the label. Only "3" counts as used; a
  // status outside the table does not.
  static const std::map<std::string, std::pair<const char*, const char*>> kStatuses = {
      {"1", {"earn", "획득"}}, {"2", {"earn", "출금요청"}}, {"3", {"use", "완료"}}, {"4", {"earn", "출금취소"}}};
  const auto status = kStatuses.find(data.s_tokenListStatus);
  const bool used = status != kStatuses.end() && std::string_view(status->second.first) == "use";
  Object()->Set("used", used);
  if (status != kStatuses.end()) label_iconStatus->SetPlainText(status->second.second);
  label_date->SetPlainText(data.s_date);
  label_historyDesc->SetPlainText(data.s_historyContents);

  // An amount that is no whole number is shown as the server wrote it.
  const auto amount = ParseInt<int64_t>(data.s_amount);
  const auto decimal = AmountText::Parse(data.s_amount);
  // Only an amount above zero gets the plus and its colour. "1250" becomes "+1,250QRB", "120.5"
  // becomes "+120.5QRB", "-300" keeps its own minus, and "0" is shown as "0QRB" in the minus
  // colour.
  const bool plus = amount ? *amount > 0 : decimal && *decimal > *AmountText::Parse("0");
  label_amount->SetPlainText(amount ? Format("{0}{1:#,0}QRB", plus ? "+" : "", *amount)
                                    : (plus ? "+" : "") + data.s_amount + "QRB");
  label_amount->SetColor(plus ? c_plusPoint : c_minusPoint);
}

// ---- The popups' common part

void UIMyPage_tokenPopupBase::Init() {
  // Only finds the children. Click handlers are added at the first launch, by AddEvent.
  img_bg = Child("img_bg");
  label_point = Child<Text>("label_point");
  btn_exit = Child<Button>("btn_exit");
  elasticScale = Child("content")->GetComponent<QuarnoElasticScaleUGUI>();
  list_history = Child<QuarnoViewListUGUI>("list_history");
  _emptyLook = Child("obj_historyEmpty");
}

void UIMyPage_tokenPopupBase::AddEvent() {
  btn_exit->OnClick.Add(this, [this] { LaunchPanel(false, tokenHistoryPage); });
}

void UIMyPage_tokenPopupBase::SetStage() {
  // Derived stages call this one first, because WalletInfo reads the document that is taken here.
  jsonTokenData = tokenHistoryPage->GetTokenJsonData();
  btn_exit->Object()->SetLocalScale(1);
  // The number starts from zero at each opening; DispTokenUI counts it up once the popup has
  // grown.
  label_point->SetPlainText("0");
}

// Throws MissingValue, so a caller has to catch it, or the exception leaves SetStage and stops the
// opening.
std::string UIMyPage_tokenPopupBase::WalletInfo(std::string_view key) const {
  return Required(jsonTokenData["wallet_info"], key);
}

void UIMyPage_tokenPopupBase::LaunchPanel(bool b_showFlag, Ref<UIMyPage_tokenHistory> holder) {
  Object()->SetActive(true);
  // Ends what an earlier launch left running. Otherwise a shrinking not yet finished could
  // deactivate the popup just after it was opened again.
  Tween::StopAll(this);
  StopAllRoutines();
  tokenHistoryPage = std::move(holder);
  // The exchange returns the old flag and sets it, so the handlers are added once and a click does
  // not fire twice after a second opening. It has to precede Show, since the derived stages use
  // widgets that AddEvent looks up.
  if (!std::exchange(_eventsAdded, true)) AddEvent();
  b_showFlag ? Show() : Hide();
}

void UIMyPage_tokenPopupBase::Show() {
  SetStage();
  // Hidden while the popup starts to grow; ShowListSoon brings it back after 0.2 seconds.
  list_history->Object()->SetActive(false);
  if (elasticScale) elasticScale->PlayButtonAni(-1, -1, -1, 1);
  // Sets the starting size at once instead of leaving the last one until the tween's first step.
  Grow(0);
  Tween::Run(this, 0.5, {this, &UIMyPage_tokenPopupBase::Grow})
      .SetEase(Ease::OutBack)
      .OnComplete({this, &UIMyPage_tokenPopupBase::DispTokenUI});
  // Runs beside the growth: the list comes at 0.2 seconds, the counting only when the growth ends
  // at 0.5.
  StartRoutine(ShowListSoon());
}

// The overshoot takes the scale briefly below 0 on the way out.
void UIMyPage_tokenPopupBase::Hide() {
  Tween::Run(this, 0.35, {this, [this](float t) { Grow(1 - t); }})
      .SetEase(Ease::OutBack)
      .OnComplete({this, [this] {
                     // Deactivated only after the shrinking, and the holder with it, so that the
                     // popup stays visible while it closes.
                     Object()->SetActive(false);
                     if (tokenHistoryPage) tokenHistoryPage->ClosePanel();
                   }});
}

void UIMyPage_tokenPopupBase::Grow(float v) {
  // The dimming follows the scale: at v = 0.5 the opacity is 0.35, at v = 1 it is the full 0.7.
  img_bg->SetOpacity(f_bgInitAlpha * v);
  Object()->Child("content")->SetLocalScale(v);
}

// A popup launched again within the wait stops this routine, so the list is not filled twice.
Routine UIMyPage_tokenPopupBase::ShowListSoon() {
  co_await Seconds(0.2);
  list_history->Object()->SetActive(true);
  SetList();
}

// Made from the document of every opening, not only the first: a later opening with new data showed the old history.
void UIMyPage_tokenPopupBase::SetList() {
  list_history->Object()->SetActive(true);
  // Must be read before DataProvider is called: a list without data means that this is the first
  // filling.
  const bool first = !list_history->GetDataAry();
  ViewListRows rows = MakeListData();
  // Asked before the rows are moved into the list, after which they could no longer tell whether
  // there were any.
  _emptyLook->SetActive(rows.empty());
  list_history->DataProvider(std::move(rows), kListName, 0, !first, false);
  list_history->StartInitSlideMotion(0);
}

// Returns copies, so a caller can keep them after the list is filled again. Before the first
// filling it is empty.
std::vector<UIMyPage_tokenHistoryListItemData> UIMyPage_tokenPopupBase::Rows() const {
  std::vector<UIMyPage_tokenHistoryListItemData> rows;
  if (!list_history->GetDataAry()) return rows;
  for (const auto& row : *list_history->GetDataAry()) {
    if (const auto* line = dynamic_cast<const UIMyPage_tokenHistoryListItemData*>(row.get())) rows.push_back(*line);
  }
  return rows;
}

ViewListRows UIMyPage_tokenPopupBase::MakeListData() const {
  ViewListRows rows;
  const Json& data = jsonTokenData["data"];
  // No array means an empty history, without a message.
  if (!data.IsArray()) return rows;
  try {
    for (const Json& entry : data.Items()) {
      // Read in the document's order, so that the first value missing is the one named.
      std::string date = Required(entry, "date");
      std::string status = Required(entry, "token_status");
      std::string contents = Required(entry, "contents");
      std::string amount = Required(entry, "token_count");
      // The index is the number of rows so far, so it starts at 0 and has no gaps.
      rows.push_back(std::make_shared<UIMyPage_tokenHistoryListItemData>(
          static_cast<int>(rows.size()), std::move(date), std::move(status), std::move(contents), std::move(amount)));
    }
  } catch (const MissingValue& missing) {
    // Rows read before the missing value stay. If the third of five entries has no "date", the
    // message names "date" and the list shows the first two.
    ShowFailure(missing);
  }
  return rows;
}

void UIMyPage_tokenPopupBase::DispTokenUI() {
  const int64_t count = tokenHistoryPage ? tokenHistoryPage->GetTokenCnt() : 0;
  // This tween belongs to the label, not to the popup, so LaunchPanel's StopAll(this) does not
  // name it and it is ended here.
  Tween::StopAll(label_point.Get());
  Tween::Run(
      label_point.Get(), 0.3,
      {label_point.Get(),
       [label = label_point, count](float t) {
         // Rounded down to whole tokens on the way: a count of 1251 shows 625 at t = 0.5. The last
         // step writes the integer itself, because a double cannot hold every large count exactly.
         label->SetPlainText(Format("{0:#,0}", static_cast<int64_t>(std::floor(t * static_cast<double>(count)))));
       }})
      .SetEase(Ease::OutSine)
      .OnComplete({label_point.Get(), [label = label_point, count] { label->SetPlainText(Format("{0:#,0}", count)); }});
}

// ---- Popup 0: registering an address

void UIMyPage_tokenPopup0::AddEvent() {
  UIMyPage_tokenPopupBase::AddEvent();
  btn_registerWallet = Child<Button>("btn_registerWallet");
  input_walletAddress = Child<InputField>("input_walletAddress");
  btn_registerWallet->OnClick.Add(this, &UIMyPage_tokenPopup0::RegisterWallet);
  Child<Button>("btn_hotwoRegisterWallet")->OnClick.Add([] {
    platform::OpenWebPage(Use<Configuration>().Link("make_wallet"));
  });
}

void UIMyPage_tokenPopup0::SetStage() {
  UIMyPage_tokenPopupBase::SetStage();
  btn_registerWallet->SetInteractable(true);
  UpdateStatusRegisterWalletBtn();
}

void UIMyPage_tokenPopup0::UpdateStatusRegisterWalletBtn() {
  // The opacity is worked out from the button's state, so this has to be called after each
  // SetInteractable.
  btn_registerWallet->Object()->SetOpacity(btn_registerWallet->Interactable() ? 1.0f : 0.5f);
}

bool UIMyPage_tokenPopup0::ChkValidInput() {
  if (!IsBlank(input_walletAddress->Text())) return true;
  ShowMessageBox("지갑 주소를 입력하세요");
  return false;
}

// The address goes as one form value, escaped once on the way, so "&" or "=" in it add no fields.
void UIMyPage_tokenPopup0::RegisterWallet() {
  if (!ChkValidInput()) return;
  auto& api = GetApi<API::SaveWalletAddress>();
  // Blanks around the address are dropped; ChkValidInput has already turned away an input of
  // nothing else.
  api.RequestData().wallet_address = Trim(input_walletAddress->Text());
  api.Request();
}

// ---- Popup 1: asking for a pay-out

void UIMypage_tokenPopup1::AddEvent() {
  UIMyPage_tokenPopupBase::AddEvent();
  label_convertInput = Child<Text>("label_convertInput");
  input_callPayment = Child<InputField>("input_callPayment");
  input_myWalletAddress = Child<InputField>("input_myWalletAddress");
  btn_callPayment = Child<Button>("btn_callPayment");
  input_callPayment->OnValueChanged.Add(this, &UIMypage_tokenPopup1::InputChanged);
  btn_callPayment->OnClick.Add(this, &UIMypage_tokenPopup1::CallPayment);
}

void UIMypage_tokenPopup1::SetStage() {
  UIMyPage_tokenPopupBase::SetStage();
  btn_callPayment->SetInteractable(true);
  // The popup object is used again at each opening, so the last amount and its grouped form are
  // cleared.
  label_convertInput->SetPlainText("");
  input_callPayment->SetText("");
  input_callPayment->SetContentType(ContentType::IntegerNumber);
  try {
    input_myWalletAddress->SetText(WalletInfo("wallet_address"));
  } catch (const MissingValue& missing) {
    // Caught here so that the popup still opens, with the message over it.
    ShowFailure(missing);
  }
}

// Shows the typed amount grouped, "1250000" as "1,250,000". An emptied field clears the label
// without a message; a text that does not fit a 64-bit integer brings the message and leaves the
// label as it was.
void UIMypage_tokenPopup1::InputChanged(const std::string& value) {
  if (value.empty()) return label_convertInput->SetPlainText("");
  const auto number = ParseInt<int64_t>(value);
  if (!number) return ShowMessageBox(Format("input_callPayment.onValueChanged exception:{0}", "숫자가 아닙니다."));
  label_convertInput->SetPlainText(Format("{0:#,0}", *number));
}

bool UIMypage_tokenPopup1::ChkValidInputPayment() {
  if (!IsBlank(input_callPayment->Text())) return true;
  ShowMessageBox("출금 금액을 입력하세요 !");
  return false;
}

// The amount goes as typed, leading zeros and all; the server judges it against the balance.
void UIMypage_tokenPopup1::CallPayment() {
  if (!ChkValidInputPayment()) return;
  auto& api = GetApi<API::RequestQrbTokenWithdraw>();
  api.RequestData().token_count = input_callPayment->Text();
  // Set before the request goes out, so that the answer finds its handler.
  api.CompleteMsg = {this, &UIMypage_tokenPopup1::CompleteRequestQrbTokenWithdraw};
  api.Request();
}

void UIMypage_tokenPopup1::CompleteRequestQrbTokenWithdraw(const ResponseBase& response) {
  // The popup closes when the member confirms the message, not when the answer comes, so the
  // server's text can be read first.
  ShowMessageBox(response.result_text,
                 {.a_labels = {"확인"}, .a_callbacks = {{this, [this] { LaunchPanel(false, tokenHistoryPage); }}}});
}

// ---- Popup 2: a pay-out pending

void UIMypage_tokenPopup2::SetStage() {
  UIMyPage_tokenPopupBase::SetStage();
  try {
    Child<Text>("label_callPaymentStatus")
        ->SetText(Format("QRB  <color='#fe5e8e'>{0} </color>출금요청중", WalletInfo("withdraw_token_count")));
  } catch (const MissingValue& missing) {
    // The holder does not check this count before launching, so its absence first shows here, and
    // the popup still opens.
    ShowFailure(missing);
  }
}

// ---- The holder

void UIMyPage_tokenHistory::Init() {
  // The order is the meaning: LaunchPanel picks by index, 0 for no address, 1 for an address, 2
  // for a pending pay-out.
  a_popupPage = {Child("tokenPopup0")->Require<UIMyPage_tokenPopup0>(),
                 Child("tokenPopup1")->Require<UIMypage_tokenPopup1>(),
                 Child("tokenPopup2")->Require<UIMypage_tokenPopup2>()};
  for (const auto& popup : a_popupPage) {
    popup->Init();
    popup->Object()->SetActive(false);
  }
}

// Any value missing from the wallet's part ends the opening with no popup.
void UIMyPage_tokenHistory::LaunchPanel(bool /*b_showFlag*/, Json jData) {
  Object()->SetActive(true);
  // Stored before any popup is launched, since the popup's stage takes the document from here.
  json_tokenData = std::move(jData);
  try {
    const Json& info = json_tokenData["wallet_info"];
    s_walletAddress = Required(info, "wallet_address");
    const auto count = ParseInt<int64_t>(Required(info, "token_count"));
    // The count has to be a whole number that fits 64 bits; otherwise no popup opens.
    if (!count) return;
    i_tokenValue = *count;
    size_t popup = 0;
    // Without an address the pay-out status is not read, so a reply may leave it out and popup 0
    // still opens.
    if (!s_walletAddress.empty()) {
      const std::string status = Required(info, "withdraw_token_status");
      // A status other than "0" and "1" has no popup to show.
      if (status != "0" && status != "1") return;
      popup = status == "0" ? 1 : 2;
    }
    a_popupPage[popup]->LaunchPanel(true, this);
  } catch (const MissingValue&) {
  }
}

}  // namespace Trovi
