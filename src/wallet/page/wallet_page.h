#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/list_rows.h"
#include "main/shell/main_scene_page_base.h"
#include "net/images/held_picture.h"
#include "records/wallet.h"

namespace engine {
class Text;
}

namespace Trovi {

class UIWalletCell;

// The wallet page: a button that makes the member's token wallet, or the wallet's tokens with their prices and limits,
// and the doors to the barcode, the point history, the OTP help and staking.
class WalletPage final : public MainScenePageBase {
 public:
  enum class WALLET_STATE_TYPE { LIST_TYPE, CREATE_TYPE, MAX_TYPE };
  using WalletData = API::GetWalletListResponse::WalletData;

  static constexpr char WALLET_LIST_GROUP[] = "WalletList_Group";
  static constexpr char WALLET_CREATE_GROUP[] = "WalletCreate_Group";
  static constexpr char BARCODE_BUTTON[] = "UsingBarcode_Btn";
  static constexpr char LP_USAGE_HISTORY_BUTTON[] = "LPUsageHistory_Btn";

  class WalletStateBase;
  class WalletCreateState;
  class WalletListState;

  WalletPage();
  ~WalletPage() override;

  void Enter() override;
  void RequestWalletList();
  void ChangeSubState(WALLET_STATE_TYPE walletStateType);
  void ShowQRBGiftCardORUsingBarcodePopUp(int buttonType);

  WALLET_STATE_TYPE CurState() const;

 private:
  void Awake() override;
  void CompleteGetWalletList(const API::GetWalletListResponse& reply);

  std::array<std::unique_ptr<WalletStateBase>, static_cast<size_t>(WALLET_STATE_TYPE::MAX_TYPE)> _walletSubStateArray;
  WalletStateBase* _curSubState = nullptr;
  std::vector<WalletData> _walletDataArray;
};

// One of the page's two panels, hidden until entered.
class WalletPage::WalletStateBase : public Tracked {
 public:
  WalletStateBase(Ref<SceneObject> gameObject, WalletPage& parent);
  virtual ~WalletStateBase() = default;

  virtual void Enter() { _gameObject->SetActive(true); }
  virtual void Exit() { _gameObject->SetActive(false); }

 protected:
  Ref<SceneObject> _gameObject;
  Ref<WalletPage> _parent;
};

class WalletPage::WalletCreateState final : public WalletStateBase {
 public:
  static constexpr char CREATE_BTN[] = "Create_Btn";

  WalletCreateState(Ref<SceneObject> gameObject, WalletPage& parent);
  void CreateClick();
  void CompleteCreateWallet(const API::CreateWalletResponse& reply);
};

// The tokens, one row each; their icons are held while the list shows them.
class WalletPage::WalletListState final : public WalletStateBase {
 public:
  static constexpr char WALLET_LIST[] = "WalletList";
  static constexpr char OTP_RESET_BTN[] = "OTP_Reset_Btn";
  static constexpr char STAKING_BTN[] = "Staking_Btn";
  static constexpr char LOADING_GROUP[] = "Loading_Group";

  WalletListState(Ref<SceneObject> gameObject, WalletPage& parent);
  void CompleteWalletList(const std::vector<WalletData>& rows);
  void OnDownloadComplete(const std::string& url, TexturePtr texture);
  void OTPResetClick();
  void StakingClick();

  const std::vector<WalletData>& Rows() const { return _tokenDataArray.Rows(); }

 private:
  void FillCell(UIWalletCell& cell, const WalletData& row, int dataIndex);

  ListRows<WalletData, UIWalletCell> _tokenDataArray;
  Ref<SceneObject> _loadingGroup;
  std::map<std::string, HeldPicture> _spriteDic;  // by address
};

// One token of the wallet page: its balance, prices, limits and bonus, and its doors.
class UIWalletCell final : public UIBase {
 public:
  using WalletData = API::GetWalletListResponse::WalletData;

  static constexpr char CHECKING[] = "점검중";
  static constexpr char EXCAHGNE_DAILY_LIMIT_DESCRIPTION[] = "1일 교환 한도는 {0}{1}이며,";
  static constexpr char EXCAHGNE_LIMIT_DESCRIPTION[] = "총 교환 한도는 {0}{1}입니다.";
  static constexpr char BONUS_RATE_DESCRIPTION[] = "교환보너스 {0}%";

  void SetData(const WalletData& row, TexturePtr titleSprite);
  void SetTexture(const std::string& url, TexturePtr sprite);
  const WalletData& Data() const { return _data; }

  void MoreClick();
  void ExchangeClick();
  void TitleClick();
  void KaKaoClick();

 private:
  void Awake() override;

  WalletData _data;
};

}  // namespace Trovi
