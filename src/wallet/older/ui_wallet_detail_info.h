#pragma once

#include <string>

#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

// One movement in full, fetched when it opens, with a link to its page on the block explorer.
class UIWalletDetailInfo final : public UIWalletPopupBase {
 public:
  void SetStage() override { f_bgInitAlpha = 0.7f; }
  void DataProvider(const API::GetWalletHistoryListResponse::Data& data) override;

  const std::string& LinkURL() const { return s_linkURL; }
  // "withdraw", "deposit", "waiting" or "failed".
  std::string StatusIcon() const;

 protected:
  void AddEvent() override;

 private:
  void Clear();
  void CompleteGetTransactionDetail(const API::GetTransactionDetailResponse& response);
  void OpenMoreInfo();

  Ref<Text> label_amount;
  Ref<Text> label_depositAddress;
  Ref<Text> label_withdrawAddress;
  Ref<Text> label_commission;
  Ref<Text> label_memo;
  Ref<Text> label_tradeoffID;
  Ref<Text> label_status;
  std::string s_linkURL;
};

}  // namespace Trovi
