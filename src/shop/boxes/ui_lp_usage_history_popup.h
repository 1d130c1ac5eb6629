#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/color.h"
#include "engine/base/subscription.h"
#include "engine/ui/list_rows.h"
#include "records/points.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

class UILPUsageHistoryPopUp;
using TransactionData = API::GetLpointHistoryListResponse::TransactionData;

// One transaction: what it was, when, and its amount; a spending that carries a barcode can be tapped for it.
class UILPUsageHistoryCell final : public UIBase {
 public:
  static constexpr const char* TITLE_TEXT = "Title_Text";
  static constexpr const char* USAGE_TIME_TEXT = "UsageTime_Text";
  static constexpr const char* USAGE_LP_TEXT = "UsageLP_Text";
  static constexpr const char* USAGE_LP_SUB_TEXT = "UsageLPSub_Text";
  static constexpr const char* PLUS_SIGN = "+";
  static constexpr Color _plusColor = Color::Black();
  static constexpr Color _minusColor = {1.f, 98 / 255.f, 0.f, 1.f};

  void SetData(const TransactionData& transactionData, Ref<UILPUsageHistoryPopUp> parent);

 protected:
  void Awake() override;

 private:
  void SetLPointText();
  void CancelPayment();

  std::optional<TransactionData> _transactionData;
  Ref<Text> _titleText;
  Ref<Text> _usageTimeText;
  Ref<Text> _usageLPText;
  Ref<Button> _cancelPaymentBtn;
  Ref<UILPUsageHistoryPopUp> _parent;
};

// The member's point transactions over one, two or three months, all or one kind of them, ten a page as the list
// reaches its end. A payment's cancel barcode shows full size.
class UILPUsageHistoryPopUp final : public UIPopupBase {
 public:
  enum class HISTROY_LIST_TYPE : uint8_t { None, Total, Acquire, Usage, Payment };
  enum class DROPDOWN_OPTION_TYPE { AMonth, TwoMonth, ThreeMonth };

  static constexpr const char* PERIOD_TITLE = "조회 기간 : ";
  static constexpr const char* SCROLL_VIEW = "ScrollView";
  static constexpr const char* BACK_BUTTON = "Exit_Btn";
  static constexpr const char* LPPOINT_TEXT = "LPPoint_Text";
  static constexpr const char* PERIOD_TEXT = "Period_Text";
  static constexpr const char* TOTAL_TOGGLE = "Total_Toggle";
  static constexpr const char* ACQUIRE_TOGGLE = "Acquire_Toggle";
  static constexpr const char* USAGE_TOGGLE = "Usage_Toggle";
  static constexpr const char* PAYMENT_TOGGLE = "Payment_Toggle";
  static constexpr const char* BARCODE_PANEL = "BarcodePanel";
  static constexpr const char* BARCODE_IMG = "Barcode_Img";
  static constexpr const char* BARCODE_CLOSE_BUTTON = "BarcodeClose_Btn";
  static constexpr const char* PERIOD_DROPDOWN = "PeriodDropdown";
  static constexpr uint8_t kPageSize = 10;
  static constexpr int kBarcodeSize = 256;
  // Retired names of the points and today's, pair by pair, replaced in this order.
  static constexpr std::array<std::string_view, 4> _old_LP_CommentArray{"lp", "LP", "리플렛포인트", "리플렛 포인트"};
  static constexpr std::array<std::string_view, 4> _new_TP_CommentArray{"tp", "TP", "QRB Pay 포인트", "QRB Pay 포인트"};

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  static std::string RenameTerms(std::string contents);

  void CreateCancelPaymentBarcode(const std::string& barcode);
  const std::vector<TransactionData>& Transactions() const { return _transactionDataList.Rows(); }

 private:
  void Update() override;
  void RequestLpointHistoryList(int period, HISTROY_LIST_TYPE listType, const std::string& endCursor);
  void CompleteGetLpointHistoryList(const API::GetLpointHistoryListResponse& response);
  void ChangeHistoryType(HISTROY_LIST_TYPE type);
  void ChangeDropdownValue(int value);
  void RefreshCellView();
  void SetLPPoint();
  void ShowBarcode();
  void HideBarcode();
  void RequestMyLeafletPoint();
  void FillCell(UILPUsageHistoryCell& cell, const TransactionData& row, int index);

  HISTROY_LIST_TYPE _curHistoryListType = HISTROY_LIST_TYPE::Total;
  int _curPeriod = 30;
  Ref<Text> _lpPointText;
  Ref<Text> _periodText;
  Ref<SceneObject> _barcodePanel;
  Ref<RawImage> _barcodeImg;
  ListRows<TransactionData, UILPUsageHistoryCell> _transactionDataList;  // every page loaded, in server order
  API::GetLpointHistoryListResponse::PageInfo _pageInfo;
  bool _endRequest = false;  // a reply has come, and no page is awaited
  Subscription _whileShown;
};

}  // namespace Trovi
