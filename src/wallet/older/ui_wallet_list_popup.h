#pragma once

#include <string>
#include <vector>

#include "core/events/custom_event.h"
#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

struct ChangePlayerInfoQRBEvent;
class QuarnoViewListUGUI;
class UIWalletExchangeQBRToLP;

// One token of the member's wallet, as the list shows it: its symbol is the row's content.
struct UIWalletListItemData : ViewListItemData {
  UIWalletListItemData(int i_idx, std::string d_tokenValue, std::string s_content)
      : ViewListItemData(i_idx, std::move(s_content)), d_tokenValue(std::move(d_tokenValue)) {}

  std::string d_tokenValue;  // the amount, exactly as the server wrote it
};

// A tap on a token row: the row and its amount.
struct UIWalletListClickEvent : CustomEvent {
  UIWalletListClickEvent(std::string s_eventType, int i_idx, std::string d_tokenCount)
      : CustomEvent(std::move(s_eventType)), i_idx(i_idx), d_tokenCount(std::move(d_tokenCount)) {}

  int i_idx = 0;
  std::string d_tokenCount;
};

// A token row: its symbol and amount. A tap raises the row's click event, which opens the token's history.
class UIWalletListItem final : public QuarnoViewListItemUGUI {
 public:
  static constexpr char S_CLICK_WALLETLIST_ITEM_EVENT[] = "clickWalletListItemEvent";

  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  void UnLoadImg() override;
  bool ItemClickHandler(bool b_isPressed) override;

  const UIWalletListItemData& Data() const { return walletData; }

 private:
  Ref<Text> label_tokenName;
  Ref<Text> label_totalPoint;
  UIWalletListItemData walletData{0, "", ""};
};

// The member's tokens, asked for at each opening, with the brand token's price and the door to the exchange.
class UIWalletListPopup final : public UIWalletPopupBase {
 public:
  static constexpr char kListName[] = "walletList";

  void SetStage() override;
  void ReloadData();
  void OnClickWalletListItem(const UIWalletListClickEvent& evtObj);
  // The member's brand tokens changed: the rows are asked for again.
  void OnChangeQRBTokenAmount(const ChangePlayerInfoQRBEvent& evtObj);
  // Counts the label up to the price, after `f_delayTime`, over `f_tweenTime`. In doubles: in single precision a
  // price of 1234.5678 would end its count-up on 1,234.5680.
  void UpdatePriceValue(Ref<Text> label, double f_price, double f_delayTime, double f_tweenTime,
                        const std::string& s_prefix, const std::string& s_postfix);

  std::vector<UIWalletListItemData> Rows() const;

 protected:
  void AddEvent() override;

 private:
  void CompleteGetWalletList(const API::GetWalletListResponse& response);
  void SetQrbInfo(const API::GetWalletListResponse& data);
  const UIWalletListItemData* RowAt(int index) const;

  Ref<QuarnoViewListUGUI> walletList;
  Ref<Text> label_qrbWRW;
  Ref<Text> label_highestPrice;
  Ref<Text> label_lowerstPrice;
  Ref<UIWalletExchangeQBRToLP> exchangeQRBToLP;
};

}  // namespace Trovi
