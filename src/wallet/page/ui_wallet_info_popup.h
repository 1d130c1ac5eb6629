#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/enum_name.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "records/paging.h"
#include "records/wallet.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

// Puts the text on the phone's clipboard and tells the player so.
void CopyToClipboard(const std::string& text, const std::string& notice);

// Whether the member has registered a one-time password. Without one this offers to register it, and `goOn` runs once
// the registration has gone through, so that what asked for it carries on: a player who registered to pay would
// otherwise have to start again. `onClose`, when given, runs as the registration popup closes.
bool HasOtpOrOffersIt(Action goOn, Action onClose = {});

// One token of the member's wallet: its prices, balance, limits and address, and its history in four tabs, a page at
// a time. The wallet page's rows and the home page's wallet cells open it.
class UIWalletInfoPopUp final : public UIPopupBase, public ListSource {
 public:
  using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;
  using HistoryRow = API::GetWalletHistoryListResponse::Data;
  using TokenData = API::GetWalletHistoryListResponse::TokenData;

  enum class TOGGLE_TYPE { All_Toggle, Deposit_Toggle, WithDraw_Toggle, Failed_Toggle, Max_Type };
  BOOST_DESCRIBE_NESTED_ENUM(TOGGLE_TYPE, All_Toggle, Deposit_Toggle, WithDraw_Toggle, Failed_Toggle, Max_Type)

  static constexpr int MAX_LIST_COUNT = 20;
  static constexpr char OPT_WARNING_MESSAGE[] =
      "코인을 TP로 환전 또는 출금하시려면\nOTP를 등록 하셔야 합니다.\nOTP를 등록해 주세요.";
  static constexpr char LIMIT_MSG[] = "1일 교환 한도는 {0:#,###}{1}이며,\n총 교환 한도는 {2:#,###}{3}입니다";
  static constexpr char BONUS_MSG[] = "교환보너스{0}%";
  static constexpr char COPIED_MESSAGE[] = "클립 보드에 복사 되었습니다 !";
  static constexpr char WITHDRAWAL_RESTRICTED[] = "출금 제한 코인 입니다.";

  struct UIWalletInfoPopUpParam : UIPopUpParameterBase {
    std::string KaKaoURL;
    std::string TokenSymbol;
    STATUS_TYPE Status = STATUS_TYPE::IN_USE_TYPE;
  };
  static UIWalletInfoPopUpParam& Param() { return PerRun<UIWalletInfoPopUpParam>(); }

  // Shows that token's detail.
  static Ref<UIWalletInfoPopUp> Open(const std::string& tokenSymbol, STATUS_TYPE status, const std::string& kakaoURL);

  void Init() override;
  void Show(const UIWalletInfoPopUpParam& parameter);
  // Back to the first page of all, after a withdrawal or an exchange has changed the balance.
  void Reset();
  void ToggleChange(int toggleType);
  void RequestHistory(int listType);
  void CompleteGetWalletHistoryList(const API::GetWalletHistoryListResponse& reply);
  void ErrorGetWalletHistoryList(const std::string& error, const std::string& errorMsg);

  void BackClick();
  void ExchangeClick();
  void WithDrawClick();
  void AddressCopyClick();
  void KaKaoClick();

  const std::vector<HistoryRow>& HistoryList() const { return _historyList; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void ClearTexts();
  void SelectTab(TOGGLE_TYPE tab);
  void ShowTabLook(size_t tab, bool selected);

  Ref<Text> _currentValue;
  Ref<Text> _upperValue;
  Ref<Text> _lowerValue;
  Ref<Text> _tokenCount;
  Ref<Text> _exchangeDesc;
  Ref<Text> _exchangeBonus;
  Ref<Text> _address;
  Ref<SceneObject> _emptyObject;
  Ref<RecyclingList> _scroller;
  std::array<Ref<Toggle>, 4> _toggleArray;
  std::array<Ref<SceneObject>, 4> _toggleNoneImageArray;
  std::array<Ref<SceneObject>, 4> _toggleCheckImageArray;
  TOGGLE_TYPE _curType = TOGGLE_TYPE::Max_Type;
  std::string _curTokenSymbol;
  STATUS_TYPE _status = STATUS_TYPE::IN_USE_TYPE;
  std::string _kakaoURL;
  std::optional<TokenData> _data;
  std::optional<API::PageInfoData> _pageInfoData;
  std::vector<HistoryRow> _historyList;
  float _cellViewHeight = 0;
  Subscription _whileAlive;
};

}  // namespace Trovi
