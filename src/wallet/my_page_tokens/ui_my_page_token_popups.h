#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui_base.h"
#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/color.h"
#include "engine/base/json.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

class QuarnoElasticScaleUGUI;
class QuarnoViewListUGUI;
class UIMyPage_tokenHistory;
struct ResponseBase;

// One line of the token history, every value the document's text.
struct UIMyPage_tokenHistoryListItemData final : ViewListItemData {
  UIMyPage_tokenHistoryListItemData(int i_idx, std::string s_date, std::string s_tokenListStatus,
                                    std::string s_historyContents, std::string s_amount)
      : ViewListItemData(i_idx, ""),
        s_date(std::move(s_date)),
        s_tokenListStatus(std::move(s_tokenListStatus)),
        s_historyContents(std::move(s_historyContents)),
        s_amount(std::move(s_amount)) {}

  std::string s_date;
  std::string s_tokenListStatus;
  std::string s_historyContents;
  std::string s_amount;
};

// A row of the token history: what happened, when, and the signed amount in its colour.
class UIMyPage_tokenHistoryListItem final : public QuarnoViewListItemUGUI {
 public:
  static constexpr Color c_plusPoint = Color::Rgb(0x12B886);
  static constexpr Color c_minusPoint = Color::Rgb(0xF03E3E);

  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;

 private:
  void SetData(const UIMyPage_tokenHistoryListItemData& data);

  Ref<Image> img_useIcon;
  Ref<Text> label_iconStatus;
  Ref<Text> label_date;
  Ref<Text> label_historyDesc;
  Ref<Text> label_amount;
};

// One of the three popups of the older my page's token section: the count, the history and what the wallet's state
// offers. It grows in over half a second and shrinks away.
class UIMyPage_tokenPopupBase : public UIBase {
 public:
  static constexpr float f_bgInitAlpha = 0.7f;

  void Init() override;
  void LaunchPanel(bool b_showFlag, Ref<UIMyPage_tokenHistory> tokenHistoryPage);

  // The rows that the history shows.
  std::vector<UIMyPage_tokenHistoryListItemData> Rows() const;

 protected:
  virtual void SetStage();
  virtual void AddEvent();

  std::string WalletInfo(std::string_view key) const;

  Json jsonTokenData;
  Ref<UIMyPage_tokenHistory> tokenHistoryPage;

 private:
  void Show();
  void Hide();
  void Grow(float v);
  void SetList();
  ViewListRows MakeListData() const;
  void DispTokenUI();
  Routine ShowListSoon();

  Ref<SceneObject> img_bg;  // the dimming, black
  Ref<Text> label_point;
  Ref<Button> btn_exit;
  Ref<QuarnoElasticScaleUGUI> elasticScale;
  Ref<QuarnoViewListUGUI> list_history;
  Ref<SceneObject> _emptyLook;
  bool _eventsAdded = false;
};

// For a member without a wallet address: register one, or read how to make one.
class UIMyPage_tokenPopup0 final : public UIMyPage_tokenPopupBase {
 public:
  static constexpr char MAKE_WALLET_PAGE[] = "make_wallet.php";

 private:
  void SetStage() override;
  void AddEvent() override;
  bool ChkValidInput();
  void UpdateStatusRegisterWalletBtn();
  void RegisterWallet();

  Ref<Button> btn_registerWallet;
  Ref<InputField> input_walletAddress;
};

// For a member with an address and no pay-out pending: ask for one.
class UIMypage_tokenPopup1 final : public UIMyPage_tokenPopupBase {
 private:
  void SetStage() override;
  void AddEvent() override;
  bool ChkValidInputPayment();
  void InputChanged(const std::string& value);
  void CallPayment();
  void CompleteRequestQrbTokenWithdraw(const ResponseBase& response);

  Ref<Text> label_convertInput;
  Ref<InputField> input_callPayment;
  Ref<InputField> input_myWalletAddress;
  Ref<Button> btn_callPayment;
};

// For a member whose pay-out is pending: how much.
class UIMypage_tokenPopup2 final : public UIMyPage_tokenPopupBase {
 private:
  void SetStage() override;
};

// The holder of the three popups; it opens the one that the member's wallet state calls for.
class UIMyPage_tokenHistory final : public UIBase {
 public:
  void Init() override;
  // The document is the reply of the member's token history.
  void LaunchPanel(bool b_showFlag, Json jData);
  void ClosePanel() { Object()->SetActive(false); }

  int64_t GetTokenCnt() const { return i_tokenValue; }
  const Json& GetTokenJsonData() const { return json_tokenData; }

 private:
  std::array<Ref<UIMyPage_tokenPopupBase>, 3> a_popupPage;
  int64_t i_tokenValue = 0;
  std::string s_walletAddress;
  Json json_tokenData;
};

}  // namespace Trovi
