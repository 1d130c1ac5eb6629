#pragma once

#include <string>

#include "api/wallet.h"
#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "net/command/call.h"
#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

class UIWalletHistoryPopup;

using UIWalletHistoryListItemData = API::GetWalletHistoryListResponse::Data;

// One movement of the token: its kind's icon, its hash, date and amount.
class UIWalletHistoryListItem final : public UIBase {
 public:
  static constexpr char kAmountPattern[] = "{0:#,0.0000}";

  void SetData(const UIWalletHistoryListItemData& data, Ref<UIWalletHistoryPopup> popup, int index);
  // "withdraw", "deposit", "failed", "mining" or "exchange"; empty for a kind it has no icon for.
  std::string IconKind() const;

 private:
  void Awake() override;

  Ref<Text> label_tokenName;
  Ref<Text> label_date;
  Ref<Text> label_tokenValue;
  Ref<UIWalletHistoryPopup> _popup;
  int _index = -1;
};

// The token page of the older wallet: its movements under four filters, page by page, and the doors to withdrawal
// and deposit.
class UIWalletHistoryPopup final : public UIWalletPopupBase {
 public:
  enum class REQUEST_TYPE { ALL, WITHDRAW, DEPOSIT, FAILED };
  static constexpr char kCellTemplate[] = "ui/prefab/older/wallet/UIWalletHistoryListItem";
  static constexpr uint8_t kPageSize = 20;

  void SetStage() override;
  void LaunchPanel(bool b_showFlag) override;
  void SetHistoryFilter(REQUEST_TYPE requestType);
  void ReLoadHistoryList(const std::string& s_transactionID);
  void OnClickedItemEvent(int index);

  REQUEST_TYPE Filter() const { return requestType; }
  const std::vector<UIWalletHistoryListItemData>& Rows() const { return _rows.Rows(); }

 protected:
  void AddEvent() override;

 private:
  void RequestPage();
  void CompleteGetWalletHistoryList(const API::GetWalletHistoryListResponse& response);
  void OnRowShown(Ref<Component> cell, int index, bool visible);
  void LetWithdraw();

  Ref<Button> btn_letWithdraw;
  Ref<Button> btn_letDeposit;
  Ref<Text> label_walletValue;
  ListRows<UIWalletHistoryListItemData, UIWalletHistoryListItem> _rows;
  Call<API::GetWalletHistoryList> _history;
  REQUEST_TYPE requestType = REQUEST_TYPE::ALL;
  std::string s_endCursor;
  bool b_nextVideoListPageNation = false;
  bool _pageOnItsWay = false;
  std::string _withdrawTransactionID;
};

}  // namespace Trovi
