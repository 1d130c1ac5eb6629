#pragma once

#include <string>

#include "core/ui_base.h"
#include "main/home/wallet/ui_electronic_wallet_sub_state.h"
#include "wallet/page/ui_wallet_info_popup.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// One token of the home wallet tab: its names, balance and price, and the doors to its detail, transfer and exchange.
class UIElectronicWalletCell final : public UIBase {
 public:
  using WalletListState = UIHomePage::UIElectronicWalletSubState::WalletListState;
  using WalletRow = UIHomePage::UIElectronicWalletSubState::WalletData;

  // The notice that offers the registration shows this one text, wherever a transfer or an exchange asks for it.
  static constexpr const char* OPT_WARNING_MESSAGE = UIWalletInfoPopUp::OPT_WARNING_MESSAGE;
  static constexpr char WITHDRAWAL_RESTRICTED[] = "출금 제한 코인 입니다.";

  void SetData(WalletListState& walletListState, const WalletRow& data, TexturePtr icon, const std::string& syncTime);
  void SetTexture(TexturePtr texture);
  const WalletRow& WalletData() const { return _walletData; }

  void WalletClick();
  void TransferClick();
  void ExchangeClick();
  // Every popup that the cell opens calls this as it closes, so that the balances are fresh.
  void HideMsg();

 private:
  void Awake() override;
  template <class T>
  void RefreshOnClose(Ref<T> popup);

  Ref<RawImage> _icon;
  Ref<Button> _walletBtn;
  Ref<Button> _transferBtn;
  Ref<Button> _exchangeBtn;
  Ref<Text> _korTitle;
  Ref<Text> _engTitle;
  Ref<Text> _tokenSymbolBig;
  Ref<Text> _tokenCount;
  Ref<Text> _tokenSymbolQuote;
  Ref<Text> _priceText;
  Ref<Text> _syncTimeText;
  Ref<WalletListState> _walletListState;
  WalletRow _walletData;
};

}  // namespace Trovi
