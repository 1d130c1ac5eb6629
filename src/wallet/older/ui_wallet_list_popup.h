#pragma once

#include <string>

#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

struct ChangePlayerInfoQRBEvent;
class UIWalletExchangeQBRToLP;
class UIWalletListPopup;

// One token of the member's wallet, as the list shows it.
struct UIWalletListItemData {
  int i_idx = 0;
  std::string d_tokenValue;  // the amount, exactly as the server wrote it
  std::string s_content;     // the token's symbol
};

// A token row: its symbol and amount. A tap opens the token's history.
class UIWalletListItem final : public UIBase {
 public:
  void SetData(const UIWalletListItemData& data, Ref<UIWalletListPopup> popup);
  const UIWalletListItemData& Data() const { return walletData; }

 private:
  void Awake() override;

  Ref<Text> label_tokenName;
  Ref<Text> label_totalPoint;
  UIWalletListItemData walletData;
  Ref<UIWalletListPopup> _popup;
};

// The member's tokens, asked for at each opening, with the brand token's price and the door to the exchange.
class UIWalletListPopup final : public UIWalletPopupBase {
 public:
  static constexpr char kCellTemplate[] = "ui/prefab/older/wallet/UIWalletListItem";

  void SetStage() override;
  void ReloadData();
  void OnClickWalletListItem(const UIWalletListItemData& row);
  // The member's brand tokens changed: the rows are asked for again.
  void OnChangeQRBTokenAmount(const ChangePlayerInfoQRBEvent& evtObj);
  // Counts the label up to the price, after `f_delayTime`, over `f_tweenTime`.
  void UpdatePriceValue(Ref<Text> label, double f_price, double f_delayTime, double f_tweenTime,
                        const std::string& s_prefix, const std::string& s_postfix);

  const std::vector<UIWalletListItemData>& Rows() const { return _rows.Rows(); }

 protected:
  void AddEvent() override;

 private:
  void CompleteGetWalletList(const API::GetWalletListResponse& response);
  void SetQrbInfo(const API::GetWalletListResponse& data);

  ListRows<UIWalletListItemData, UIWalletListItem> _rows;
  Ref<Text> label_qrbWRW;
  Ref<Text> label_highestPrice;
  Ref<Text> label_lowerstPrice;
  Ref<UIWalletExchangeQBRToLP> exchangeQRBToLP;
};

}  // namespace Trovi
