#pragma once

#include <string>

#include "core/ui_base.h"
#include "main/home/wallet/ui_electronic_wallet_sub_state.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// One token of the home wallet tab: its names, balance and price, and the doors to its detail, transfer and exchange.
class UIElectronicWalletCell final : public UIBase {
 public:
  using WalletListState = UIHomePage::UIElectronicWalletSubState::WalletListState;
  using WalletRow = UIHomePage::UIElectronicWalletSubState::WalletData;

  static constexpr char OPT_WARNING_MESSAGE[] =
      "코인을 TP로 환전 또는 출금하시려면\nOTP를 등록 하셔야 합니다.\nOTP를 등록해 주세요.";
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

  Ref<RawImage> _icon;
  Ref<WalletListState> _walletListState;
  WalletRow _walletData;
};

}  // namespace Trovi
