#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/list_rows.h"
#include "main/home/ui_home_page.h"
#include "net/images/held_picture.h"
#include "records/wallet.h"

namespace Trovi {

class UIElectronicWalletCell;

// The home page's second tab: a button that makes the member's token wallet, or the wallet's tokens.
class UIHomePage::UIElectronicWalletSubState final : public UIHomePage::UISubstateBase {
 public:
  enum class WALLET_STATE { WALLET_CREATE_TYPE, WALLET_LIST_TYPE, MAX_TYPE };
  using WalletData = API::GetWalletListResponse::WalletData;

  class WalletStateBase;
  class WalletCreateState;
  class WalletListState;

  explicit UIElectronicWalletSubState(Ref<SceneObject> subPage);
  ~UIElectronicWalletSubState() override;

  void Init(UIHomePage& uIHomePage) override;
  void Enter() override;
  // Asks for the tokens and shows them; the wallet screens call it after changing a balance, shown or not.
  void RequestWalletList();
  void ChangeState(WALLET_STATE state);

  WALLET_STATE CurState() const;

 private:
  void CompleteGetWalletList(const API::GetWalletListResponse& reply);

  std::unique_ptr<WalletCreateState> _walletCreateState;
  std::unique_ptr<WalletListState> _walletListState;
  std::array<WalletStateBase*, 2> _walletStateArray{};
  WalletStateBase* _curState = nullptr;
  std::vector<WalletData> _walletDataArray;
};

// One of the wallet tab's two looks.
class UIHomePage::UIElectronicWalletSubState::WalletStateBase : public Tracked {
 public:
  explicit WalletStateBase(Ref<SceneObject> object) : _walletStateObject(std::move(object)) {}
  virtual ~WalletStateBase() = default;

  virtual void Init(UIElectronicWalletSubState& parent) { _parent = &parent; }
  void Enter() { _walletStateObject->SetActive(true); }
  void Exit() { _walletStateObject->SetActive(false); }

  Ref<SceneObject> WalletStateObject() const { return _walletStateObject; }
  UIElectronicWalletSubState& Parent() const { return *_parent; }

 protected:
  Ref<SceneObject> _walletStateObject;
  Ref<UIElectronicWalletSubState> _parent;
};

class UIHomePage::UIElectronicWalletSubState::WalletCreateState final : public WalletStateBase {
 public:
  using WalletStateBase::WalletStateBase;

  void Init(UIElectronicWalletSubState& parent) override;
  void CreateClick();
  void CompleteCreateWallet(const API::CreateWalletResponse& response);
};

// The wallet's tokens, one row each, with when they were fetched.
class UIHomePage::UIElectronicWalletSubState::WalletListState final : public WalletStateBase {
 public:
  using WalletStateBase::WalletStateBase;

  void Init(UIElectronicWalletSubState& parent) override;
  void CompleteWalletList(const std::vector<WalletData>& rows);
  void ReleaseIcon();
  void OnDownloadComplete(const std::string& url, TexturePtr texture);
  // The wallet list is on its way: the spinner shows while no tokens do.
  void ShowLoading();
  // It was refused: the spinner goes, and the tokens shown stay.
  void StopLoading() { _tokens.StopLoading(); }

 private:
  void FillCell(UIElectronicWalletCell& cell, const WalletData& row, int dataIndex);

  ListRows<WalletData, UIElectronicWalletCell> _tokens;
  std::string _syncTime;
  std::map<std::string, HeldPicture> _iconDic;  // by address
  std::set<std::string> _awaitedIcons;
};

}  // namespace Trovi
