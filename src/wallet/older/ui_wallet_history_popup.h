#pragma once

#include <string>

#include "api/wallet.h"
#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "net/command/call.h"
#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

class QuarnoViewListUGUI;
class UIWalletHistoryPopup;

// One movement of the history as its list holds it; `i_idx` is the transaction's id.
struct UIWalletHistoryListItemData final : ViewListItemData {
  UIWalletHistoryListItemData(int i_idx, std::string s_type, std::string s_txHash, std::string s_date,
                              std::string amount, std::string s_content, API::GetWalletHistoryListResponse::Data data)
      : ViewListItemData(i_idx, std::move(s_content)),
        s_type(std::move(s_type)),
        s_txHash(std::move(s_txHash)),
        s_date(std::move(s_date)),
        Amount(std::move(amount)),
        Data(std::move(data)) {}

  std::string s_type;
  std::string s_txHash;
  std::string s_date;
  std::string Amount;
  API::GetWalletHistoryListResponse::Data Data;
};

// One movement of the token: its kind's icon, its hash, date and amount.
class UIWalletHistoryListItem final : public QuarnoViewListItemUGUI {
 public:
  static constexpr char kAmountPattern[] = "{0:#,0.0000}";

  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  // "withdraw", "deposit", "failed", "mining" or "exchange"; empty for a kind it has no icon for.
  std::string IconKind() const;

 private:
  Ref<Text> label_tokenName;
  Ref<Text> label_date;
  Ref<Text> label_tokenValue;
};

// The token page of the older wallet: its movements under four filters, page by page, and the doors to withdrawal
// and deposit.
class UIWalletHistoryPopup final : public UIWalletPopupBase {
 public:
  enum class REQUEST_TYPE { ALL, WITHDRAW, DEPOSIT, FAILED };
  static constexpr char kListName[] = "UIWalletHistory";
  static constexpr uint8_t kPageSize = 20;

  void SetStage() override;
  void LaunchPanel(bool b_showFlag) override;
  void InitHistoryViewList();
  void SetHistoryFilter(REQUEST_TYPE requestType);
  void LoadHistoryList(REQUEST_TYPE filter) { requestType = filter; }
  void ReLoadHistoryList(const std::string& s_transactionID);
  void OnNextsLimitedFlickingEvent(const CustomEvent& evtObj);
  void OnClickedItemEvent(const QuarnoViewListClickItemEvent& evtObj);

  REQUEST_TYPE Filter() const { return requestType; }
  // The movements held, in list order.
  std::vector<API::GetWalletHistoryListResponse::Data> Rows() const;

 protected:
  void AddEvent() override;

 private:
  void RequestPage();
  void CompleteGetWalletHistoryList(const API::GetWalletHistoryListResponse& response);
  void ShowLooks();
  void LetWithdraw();
  const UIWalletHistoryListItemData* RowAt(int index) const;

  Ref<Button> btn_letWithdraw;
  Ref<Button> btn_letDeposit;
  Ref<Text> label_walletValue;
  Ref<QuarnoViewListUGUI> list_history;
  Ref<SceneObject> _loadingLook;
  Ref<SceneObject> _emptyLook;
  Call<API::GetWalletHistoryList> _history;
  REQUEST_TYPE requestType = REQUEST_TYPE::ALL;
  std::string s_endCursor;
  bool b_nextVideoListPageNation = false;
  ViewListRows a_providerData;
  bool _pageOnItsWay = false;
  std::string _withdrawTransactionID;
};

}  // namespace Trovi
