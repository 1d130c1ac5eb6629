/*
 * Shows one movement of the wallet's history. DataProvider takes the history row, blanks the popup
 * and asks the server for the full record by the row's id; the reply fills the labels, the link
 * and the object's "status" and "hasLink" properties. The link is kept in s_linkURL until the
 * button asks to open it.
 */
#include "wallet/older/ui_wallet_detail_info.h"

#include "api/wallet.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"

namespace Trovi {
namespace {

struct Status {
  std::string_view type;
  std::string_view text;
};
// The type as the server sends it, which also serves as the value of the "status" property, beside
// the text shown to the member.
constexpr Status kStatuses[] = {
    {"deposit", "입금완료"}, {"withdraw", "출금완료"}, {"waiting", "확인중"}, {"failed", "거래실패"}};

}  // namespace

void UIWalletDetailInfo::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_amount = Child<Text>("label_amount");
  label_depositAddress = Child<Text>("label_depositAddress");
  label_withdrawAddress = Child<Text>("label_withdrawAddress");
  label_commission = Child<Text>("label_commission");
  label_memo = Child<Text>("label_memo");
  label_tradeoffID = Child<Text>("label_tradeoffID");
  label_status = Child<Text>("label_status");
  Child<Button>("btn_moreInfo")->OnClick.Add(this, &UIWalletDetailInfo::OpenMoreInfo);
}

// Reads back the property that Clear and the reply set; no separate field holds it.
std::string UIWalletDetailInfo::StatusIcon() const { return Object()->Get("status").AsString(); }

// Cleared as each movement is asked for: else one that cannot be had, or names no status, showed the amount,
// addresses, status and link of the movement before as its own.
void UIWalletDetailInfo::Clear() {
  for (const auto& label : {label_amount, label_depositAddress, label_withdrawAddress, label_commission, label_memo,
                            label_tradeoffID, label_status}) {
    label->SetPlainText("");
  }
  s_linkURL.clear();
  Object()->Set("status", "withdraw");
  Object()->Set("hasLink", false);
}

void UIWalletDetailInfo::DataProvider(const API::GetWalletHistoryListResponse::Data& data) {
  // Done before the request, so the popup stays blank until the reply fills it.
  Clear();
  auto& api = GetApi<API::GetTransactionDetail>();
  api.RequestData().transaction_id = std::to_string(data.transaction_id);
  api.CompleteMsg = {this, &UIWalletDetailInfo::CompleteGetTransactionDetail};
  api.Request();
}

void UIWalletDetailInfo::CompleteGetTransactionDetail(const API::GetTransactionDetailResponse& response) {
  const auto& data = response.data;
  // The pattern has four optional decimals, so it asks for no padding zeros.
  label_amount->SetPlainText(Format("{0:#,0.####}", data.amount));
  label_commission->SetPlainText(Format("{0:#,0.####}", data.commission));
  label_depositAddress->SetPlainText(data.to_address);
  label_withdrawAddress->SetPlainText(data.user_from_address);
  label_memo->SetPlainText(data.memo);
  label_tradeoffID->SetPlainText(data.tx_hash);
  s_linkURL = data.etherscan_url;
  // The same test guards OpenMoreInfo, so the property and the button agree on which links count.
  Object()->Set("hasLink", IsWebAddress(s_linkURL));
  // A type outside the table matches no entry, so the label stays empty and "status" keeps the
  // value that Clear gave it.
  for (const auto& [type, text] : kStatuses) {
    if (data.type != type) continue;
    label_status->SetPlainText(std::string(text));
    Object()->Set("status", std::string(type));
  }
}

// The link comes from the server: only a web page is opened.
void UIWalletDetailInfo::OpenMoreInfo() {
  if (!IsWebAddress(s_linkURL)) return Log::Warning("The movement's link is not a web address, so it was not opened");
  OpenWebPage(s_linkURL);
}

}  // namespace Trovi
