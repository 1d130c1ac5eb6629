#pragma once

#include <optional>
#include <string>

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "records/wallet.h"

namespace Trovi {

class UIWalletPopupBase;

// The older token wallet's hub: its seven popups live under it, and it opens one at a time by kind, fetches the
// withdrawal fee for whichever withdraw step is showing, and carries the amount of the token row tapped last.
class UIWalletPanel final : public Component {
 public:
  enum class POPUP_GENRE {
    MAKE_WALLET,
    WALLET_LIST,
    WALLET_HISTORY,
    WITHDRAW,
    OTP_PANEL,
    DEPOSIT,
    DEPOSIT_HISTORY,
    INPUT_PW,
    WITHDRAW_DEPOSIT_DETAILINFO
  };
  static constexpr char kTemplate[] = "ui/prefab/older/wallet/UIWalletPanel";
  static constexpr char kBadGenreMessage[] = "UIWalletPanel>LaunchPopup exception must be selected popup !";

  // The hub made last; null before one is made.
  static Ref<UIWalletPanel> Instance();
  // The hub, made from its template when there is none.
  static Ref<UIWalletPanel> Open();

  void LaunchPanel(bool b_showFlag);
  void LaunchPopup(POPUP_GENRE popup, bool b_closePrevPanel);
  void RequestWithdrawFeesInfo();
  void ReloadWalletList();
  void CompleteRequestWithdraw(const std::string& s_transactionID);

  void UpdateWalletTokenCount(std::string d_tokenCount) { this->d_tokenCount = std::move(d_tokenCount); }
  // The tapped row's token, whose history the history popup asks for.
  void UpdateWalletSymbol(std::string symbol) { _symbol = std::move(symbol); }
  const std::string& WalletSymbol() const { return _symbol; }
  // The tapped row's amount text; none before a row was tapped.
  const std::optional<std::string>& _d_tokenCount() const { return d_tokenCount; }

  Ref<UIWalletPopupBase> Popup(POPUP_GENRE genre) const;
  Ref<UIWalletPopupBase> CurrentPopup() const { return curLaunchPopup; }

 private:
  void Awake() override;
  void SetStage();
  void CompleteGetWithDrawCommission(const API::GetWithDrawCommissionResponse& response);

  Ref<UIWalletPopupBase> popup_makeWallet;
  Ref<UIWalletPopupBase> popup_walletList;
  Ref<UIWalletPopupBase> popup_walletHistory;
  Ref<UIWalletPopupBase> popup_detailInfoWallet;
  Ref<UIWalletPopupBase> popup_deposit;
  Ref<UIWalletPopupBase> popup_withDraw;
  Ref<UIWalletPopupBase> popup_otpPanel;
  Ref<UIWalletPopupBase> curLaunchPopup;
  std::optional<std::string> d_tokenCount;
  std::string _symbol = "QRB";
  Subscription _whileAlive;
};

}  // namespace Trovi
