/*
 * Fetches one transaction and shows it in the layout that fits its kind. Init builds a view for
 * each layout, Show hides them all and sends the request, and the reply is stored before the
 * chosen view is activated. The views keep no detail of their own: each has a table of box names
 * and text functions, which Active runs on the popup's stored detail.
 */
#include "wallet/page/ui_wallet_history_detail_popup.h"

#include "api/wallet.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

using Box = UIWalletHistoryBaseType::Box;
using Detail = UIWalletHistoryBaseType::Detail;
using HISTORY_TYPE = UIWalletHistoryDetailPopUp::HISTORY_TYPE;

// Amounts are texts, and go in as they came.
std::string CountText(const Detail& detail) { return Format("{0:#,###}{1}", detail.amount, detail.coin_symbol); }
std::string FeeText(const Detail& detail) { return Format("{0:#,###}{1}", detail.commission, detail.coin_symbol); }
std::string ToAddress(const Detail& detail) { return detail.to_address; }
std::string FromAddress(const Detail& detail) { return detail.user_from_address; }
std::string Memo(const Detail& detail) { return detail.memo; }

// Each name must be a child of the layout's "InputField_Group" with a Text below it; a layout with
// fewer boxes needs its own, shorter table.
const std::vector<Box> kTransfer = {{"Count_Img", CountText},
                                    {"DepositAddress_Img", ToAddress},
                                    {"WithDrawAddress_Img", FromAddress},
                                    {"Fee_Img", FeeText},
                                    {"Memo_Img", Memo}};
const std::vector<Box> kMining = {{"Count_Img", CountText}, {"DepositAddress_Img", ToAddress}, {"Memo_Img", Memo}};
const std::vector<Box> kChange = {
    {"Count_Img", CountText}, {"WithDrawAddress_Img", FromAddress}, {"Fee_Img", FeeText}, {"Memo_Img", Memo}};

}  // namespace

UIWalletHistoryBaseType::UIWalletHistoryBaseType(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout,
                                                 std::vector<Box> boxes, bool closable)
    : _parent(&parent), _gameObject(std::move(layout)), _boxes(std::move(boxes)) {
  // The failed layout passes false, so no "Close_Btn" is looked up in it. The member is used here
  // because the layout parameter has already been moved from.
  if (closable) _gameObject->Child<Button>("Close_Btn")->OnClick.Add(&parent, &UIWalletHistoryDetailPopUp::Close);
  Hide();
}

void UIWalletHistoryBaseType::Hide() { _gameObject->SetActive(false); }

// Reads the popup's detail at the time of the call, so the reply must be stored first.
void UIWalletHistoryBaseType::Active() {
  _gameObject->SetActive(true);
  const Ref<SceneObject> group = _gameObject->Child("InputField_Group");
  for (const Box& box : _boxes) {
    group->Child(box.name)->GetComponentInChildren<Text>()->SetPlainText(box.text(_parent->Data()));
  }
}

UIWalletHistoryDeposit::UIWalletHistoryDeposit(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout)
    : UIWalletHistoryBaseType(parent, std::move(layout), kTransfer, true) {}

UIWalletHistoryWithDraw::UIWalletHistoryWithDraw(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout)
    : UIWalletHistoryBaseType(parent, std::move(layout), kTransfer, true) {}

UIWalletHistoryFailed::UIWalletHistoryFailed(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout)
    : UIWalletHistoryBaseType(parent, std::move(layout), {}, false) {}

UIWalletHistoryMining::UIWalletHistoryMining(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout)
    : UIWalletHistoryBaseType(parent, std::move(layout), kMining, true) {}

UIWalletHistoryChange::UIWalletHistoryChange(UIWalletHistoryDetailPopUp& parent, Ref<SceneObject> layout)
    : UIWalletHistoryBaseType(parent, std::move(layout), kChange, true) {}

template <class View>
void UIWalletHistoryDetailPopUp::Build(HISTORY_TYPE type) {
  // The enumerator serves twice, as the slot in the array and, by its name, as the child to look
  // up. Renaming one therefore means renaming the scene object too.
  _stateArray.at(static_cast<size_t>(type)) = std::make_unique<View>(*this, Child(EnumName(type)));
}

// Every slot below Max_Type has to be filled here, since HideLayouts goes through the whole array
// without a null check.
void UIWalletHistoryDetailPopUp::Init() {
  Build<UIWalletHistoryDeposit>(HISTORY_TYPE::Deposit_Info);
  Build<UIWalletHistoryWithDraw>(HISTORY_TYPE::WithDraw_Info);
  Build<UIWalletHistoryFailed>(HISTORY_TYPE::Failed_Info);
  Build<UIWalletHistoryMining>(HISTORY_TYPE::Mining_Info);
  // The random box has the same boxes as mining, so it reuses that view on a layout of its own.
  Build<UIWalletHistoryMining>(HISTORY_TYPE::RandomBox_Info);
  Build<UIWalletHistoryChange>(HISTORY_TYPE::Change_Info);
}

void UIWalletHistoryDetailPopUp::Show(const UIWalletHistoryDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  // Hidden before the request, so the last transaction's texts are not seen while this one loads.
  HideLayouts();
  auto& api = GetApi<API::GetTransactionDetail>();
  api.RequestData().transaction_id = std::to_string(parameter.TransactionID);
  api.CompleteMsg = {this, &UIWalletHistoryDetailPopUp::CompleteGetTransactionDetail};
  api.Request();
}

void UIWalletHistoryDetailPopUp::HideLayouts() {
  for (const auto& layout : _stateArray) layout->Hide();
}

void UIWalletHistoryDetailPopUp::CompleteGetTransactionDetail(const API::GetTransactionDetailResponse& reply) {
  _data = reply.data;
  // Hidden again before one is activated, so that two replies in a row cannot leave two layouts
  // showing.
  HideLayouts();
  _stateArray.at(static_cast<size_t>(GetHistoryType(_data.type)))->Active();
}

// The kinds are matched as exact, case-sensitive texts, and whatever matches none gets the
// withdrawal layout, so a reply always has a layout to show.
UIWalletHistoryDetailPopUp::HISTORY_TYPE UIWalletHistoryDetailPopUp::GetHistoryType(const std::string& type) {
  if (type == "admin" || type == "deposit") return HISTORY_TYPE::Deposit_Info;
  if (type == "randombox") return HISTORY_TYPE::RandomBox_Info;
  if (type == "mining") return HISTORY_TYPE::Mining_Info;
  if (type == "exchange") return HISTORY_TYPE::Change_Info;
  return HISTORY_TYPE::WithDraw_Info;
}

}  // namespace Trovi
