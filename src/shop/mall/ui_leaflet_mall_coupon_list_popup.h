#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "engine/ui/list_rows.h"
#include "net/images/held_picture.h"
#include "records/tables/shop_tables.h"
#include "shop/mall/mall_tabs.h"

namespace engine {
class RawImage;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class UILeafletMallCouponListPopUp;

// One coupon of the list popup: picture, title, both prices, and what is left this month or a sold-out mark.
class UILeafletMallCouponListCell final : public UIBase {
 public:
  using CouponData = LeafletMallDataTable::CouponData;

  static constexpr const char* ICON_IMG = "Icon_Img";
  static constexpr const char* TITLE_TEXT = "Title_Text";
  static constexpr const char* MORE_INFO_BTN = "MoreInfo_Btn";
  static constexpr const char* BUY_PRICE_TEXT = "BuyPrice_Text";
  static constexpr const char* ENTRY_PRICE_TEXT = "EntryPrice_Text";
  static constexpr const char* BUY_PRICE_PANEL = "BuyPricePanel";
  static constexpr const char* REMAINING_AMOUNT_TEXT = "RemainingAmount_Text";
  static constexpr const char* SOLD_OUT_IMG = "SoldOut_Img";
  static constexpr const char* REMAINING_AMOUNT = "<color=#ffff00>한정수량</color> {0}장";
  static constexpr const char* SOLD_OUT_MSG = "<color=#ffff00>품 절</color>";

  void Awake() override;
  void OnDestroy() override;
  // The title, prices and picture follow the coupon; what is left and whether it may be bought are set at every bind.
  void SetData(const CouponData& coupon, UILeafletMallCouponListPopUp& parent, uint32_t remainingAmount, bool enableBuy,
               int cellIdx);
  // A picture of the list has arrived; only the row of that picture shows it.
  void SetTexture(const std::string& url, TexturePtr texture);
  void UpdateRemainingAmount(uint32_t remainingAmount);
  void MoreBtnClick();
  // During the main tutorial the first row points its step at its more button, once its picture is in.
  void SetTutorialUI();
  void ResetTutorialUI();

  const CouponData& Coupon() const { return _couponData; }
  bool EnableBuy() const { return _enableBuy; }

 private:
  Routine PointTutorialOncePictured();
  // The loading mark stays while there is no picture, a failed download included.
  void ShowPicture(TexturePtr texture);

  Ref<Text> _title;
  Ref<RawImage> _iconImg;
  Ref<SceneObject> _loadingImg;
  Ref<Text> _remainingAmount;
  Ref<Text> _buyPrice;
  Ref<Text> _entryPrice;
  Ref<SceneObject> _buyPricePanel;
  Ref<SceneObject> _soldOutObject;
  Ref<UILeafletMallCouponListPopUp> _parent;
  Ref<SceneObject> _moreBtn;
  CouponData _couponData;
  int _cellIdx = 0;
  bool _bound = false;
  bool _enableBuy = false;
  RoutineHandle _tutorialWait;
};

// One sub-category of the list popup's strip; switching it on shows that sub-category's coupons.
class UILeafletMallToggleCell final : public UIBase {
 public:
  static constexpr const char* TITLE_TEXT = "Label";

  // Raised during the main tutorial when the partner store's toggle is switched on.
  static Event<void()>& ClickTutorialUICallback();

  void Awake() override;
  // `chosen`, in place of a toggle group: whether this is the sub-category the popup shows.
  void SetData(UILeafletMallCouponListPopUp& popup, const LeafletMallDataTable::SubCategoryData& subCategory,
               bool chosen);

 private:
  void ChangeToggle(bool on);
  bool IsTutorialPartner() const;
  void SetTutorialUI();
  void ResetTutorialUI();

  Ref<Toggle> _toggle;
  Ref<UILeafletMallCouponListPopUp> _popup;
  LeafletMallDataTable::SubCategoryData _subCategoryData;
};

// The list popup's strip of sub-categories, its "all" entry first, and the source of the list it stands on.
class UILeafletMallToggleGroup final : public UIBase {
 public:
  using SubCategoryData = LeafletMallDataTable::SubCategoryData;

  // Raised on the strip's first frame during the main tutorial: the tutorial waits for the strip to rest at its start
  // before it points at a toggle. It carries the list, not a content rectangle and an axis: a recycling list has no
  // content of its own that moves as it scrolls.
  static Event<void(Ref<RecyclingList>)>& WaitSetCellDataCallback();

  void Awake() override;
  // The strip shows these entries from its start.
  void SetLeafletMallData(std::vector<SubCategoryData> list) { _subCategoryList.SetRows(std::move(list)); }
  // Binds the shown toggles again, as the chosen sub-category changes.
  void Refresh() { _subCategoryList.Refresh(); }
  const std::vector<SubCategoryData>& SubCategoryList() const { return _subCategoryList.Rows(); }

 private:
  Ref<UILeafletMallCouponListPopUp> Popup();
  void FillToggle(UILeafletMallToggleCell& cell, const SubCategoryData& subCategory, int index);
  Routine PointTutorialAtStrip();

  // The strip's data source (count, toggle width, toggle binding): the recycling list takes its source as an object,
  // which the list layer's ListRows is, as for every list of the app.
  ListRows<SubCategoryData, UILeafletMallToggleCell> _subCategoryList;
  // No toggle group: each binding sets its chip from the sub-category the popup shows, which leaves one chip on as a
  // group would and keeps it on as the strip scrolls (see UILeafletMallToggleCell::ChangeToggle).
  Ref<UILeafletMallCouponListPopUp> _uILeafletMallCouponListPop;
};

// The coupons of one category of the leaflet mall, by sub-category, with a filter for the buyable ones and an order by
// buy price. A coupon opens its detail, where it is bought or entered.
class UILeafletMallCouponListPopUp final : public UIPopupBase {
 public:
  using CouponData = LeafletMallDataTable::CouponData;
  using SubCategoryData = LeafletMallDataTable::SubCategoryData;
  enum class DropdownType { Entry, Buy };
  enum class SortType { Ascending, Descending };

  static constexpr const char* TOTAL_TEXT = " 전체";
  static constexpr const char* TOP_BAR_IMG = "TopBar_Img";
  static constexpr const char* BACK_BTN = "Back_Btn";
  static constexpr const char* TITLE_TEXT = "Title_Text";
  static constexpr const char* LP_IMG = "LPPlus_Img";
  static constexpr const char* BATTERY_PLUS_IMG = "BatteryPlus_Img";
  static constexpr const char* MONTHLY_BUY_COUNT_ERROR = "월간 구매횟수 증가 방법은 레벨업 시 증가시킬 수 있습니다.";
  static constexpr const char* MONTHLY_BUY_COUNT_BG = "MonthlyBuyCount_BG";
  static constexpr const char* LOADING_PANEL = "LoadingPanel";
  static constexpr const char* SORT_DROPDOWN = "SortDropdown";
  static constexpr const char* SORT_TOGGLE = "SortToggle";
  static constexpr const char* ASCENDING_ORDER = "AscendingOrder";
  static constexpr const char* DESCENDING_ORDER = "DescendingOrder";

  struct UILeafletMallCouponListPopUpParam : UIPopUpParameterBase {
    // A plain number, not DataTableManager::LEAFLETMALL_CATEGORY_TYPE: the tab passes numbers past that enumeration's
    // last value, and the mall table's rows, not the enumeration's names, say which category a number is.
    uint64_t CategoryType = kNoCategory;
  };
  static UILeafletMallCouponListPopUpParam& Param() { return PerRun<UILeafletMallCouponListPopUpParam>(); }
  // Raised by the back button during the main tutorial.
  static Event<void()>& ClickBackButtonCallback();

  void Init() override;
  void Show(const UILeafletMallCouponListPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  static uint32_t GetMonthlyBuyCount();
  // The picture at that address once it has arrived; null before, after a failed download, or for an address that no
  // coupon of the category has.
  TexturePtr GetTexture(const std::string& url) const;

  void ChangeSortDropdownValue(int value);
  void ChangeSortToggleValue(bool on);
  // A sub-category was chosen: its coupons, and of them those with stock left this month.
  void SetCouponList(const SubCategoryData& subCategory);
  void RemoveCoupon(const CouponData& coupon);
  void BackBtnClick();
  // During the main tutorial, once the coupon's detail is closed: the step that points at the back button.
  void SetTutorialUI();

  uint64_t CurCategory() const { return _curCategory; }
  const std::vector<CouponData>& Shown() const { return _coupons.Rows(); }
  const std::vector<SubCategoryData>& SubCategories() const { return _toggleGroup->SubCategoryList(); }
  const std::string& ChosenSubCategory() const { return _chosen; }

 private:
  void Update() override;
  void OnDisable() override;
  void UpdatePlayerInfoUI();
  // Holds the picture of every coupon of the category while the popup shows, each address once; the rows take theirs
  // from here.
  void AllDownLoad();
  void ReleaseAllDownLoad() { _couponTextureDic.clear(); }
  void SnapDownLoaded(const std::string& url, TexturePtr texture);
  void SortCouponList();
  void SortAscending();
  void SortDescending();
  void ResetScroll();
  void FillCoupon(UILeafletMallCouponListCell& cell, const CouponData& coupon, int index);
  static void LpClick();
  static void BatteryClick();
  void MonthlyBuyClick();

  // The coupon list's data source (count, row height, row binding), an object of the list layer as the recycling list
  // asks; the popup fills its rows through FillCoupon.
  ListRows<CouponData, UILeafletMallCouponListCell> _coupons;
  Ref<UILeafletMallToggleGroup> _toggleGroup;
  // By address. Each hold is either still waiting for its download (the download list) or holds the texture that
  // arrived, and gives its interest back to the cache when dropped, so the two lists are one.
  std::map<std::string, HeldPicture> _couponTextureDic;
  std::map<DropdownType, std::vector<CouponData>> _dropdownCouponDataDic;
  Ref<Text> _title;
  Ref<Text> _lpCount;
  Ref<Text> _batteryCnt;
  Ref<Text> _monthlyBuyCount;
  Ref<SceneObject> _ascendingOrder;
  Ref<SceneObject> _descendingOrder;
  Ref<SceneObject> _backBtn;
  DropdownType _curDropdownType = DropdownType::Entry;
  SortType _curSortType = SortType::Ascending;
  uint64_t _curCategory = kNoCategory;
  std::string _chosen;
  Subscription _whileShown;
};

}  // namespace Trovi
