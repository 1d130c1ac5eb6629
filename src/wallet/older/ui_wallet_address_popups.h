#pragma once

#include "wallet/older/ui_wallet_popup_base.h"

namespace engine {
class Text;
}

namespace Trovi {

// What the older wallet offers a member without a wallet: one button that asks for one.
class UIWalletMakePopup final : public UIWalletPopupBase {
 public:
  void SetStage() override;
  void MakeWallet();

 protected:
  void AddEvent() override;

 private:
  void CompleteCreateWallet(const API::CreateWalletResponse& response);

  Ref<Button> btn_makeWallet;
};

// The member's wallet address, to send tokens to from elsewhere: copied or shared. Every use reads the address that
// the player record holds at that moment.
class UIWalletDepositPopup final : public UIWalletPopupBase {
 public:
  static constexpr char kCopiedMessage[] = "클립 보드에 복사 되었습니다 !";
  static constexpr char kShareTitle[] = "지갑 주소 내보내기";

  void SetStage() override;
  void DataProvider(const API::GetWalletHistoryListResponse::Data& data) override;

 protected:
  void AddEvent() override;

 private:
  void ShowAddress();
  void CopyAddress();
  void ShareAddress();

  Ref<Text> label_address;
};

}  // namespace Trovi
