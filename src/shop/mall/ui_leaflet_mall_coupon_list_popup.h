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
#include "records/tables/shop_tables.h"
#include "shop/mall/mall_tabs.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class UILeafletMallCouponListPopUp;
class UrlPicture;

// One coupon of the list popup: picture, title, both prices, and what is left this month or a sold-out mark.
class UILeafletMallCouponListCell final : public UIBase {
 public:
  using CouponData = LeafletMallDataTable::CouponData;

  static constexpr const char* REMAINING_AMOUNT = "<color=#ffff00>한정수량</color> {0}장";
  static constexpr const char* SOLD_OUT_MSG = "<color=#ffff00>품 절</color>";

  void Awake() override;
  void OnDestroy() override;
  // The title, prices and picture follow the coupon; what is left and whether it may be bought are set at every bind.
  void SetData(const CouponData& coupon, UILeafletMallCouponListPopUp& parent, uint32_t remainingAmount, bool enableBuy,
               int cellIdx);
  void UpdateRemainingAmount(uint32_t remainingAmount);
  void MoreBtnClick();
  // During the main tutorial the first row points its step at its more button, once its picture is in.
  void SetTutorialUI();
  void ResetTutorialUI();

  const CouponData& Coupon() const { return _couponData; }
  bool EnableBuy() const { return _enableBuy; }

 private:
  Routine PointTutorialOncePictured();

  Ref<Text> _title;
  Ref<UrlPicture> _iconImg;
  Ref<Text> _remainingAmount;
  Ref<Text> _buyPrice;
  Ref<Text> _entryPrice;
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
  // Raised during the main tutorial when the partner store's toggle is switched on.
  static Event<void()>& ClickTutorialUICallback() { return PerRun<Event<void()>>(); }

  void Awake() override;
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

// The coupons of one category of the leaflet mall, by sub-category, with a filter for the buyable ones and an order by
// buy price. A coupon opens its detail, where it is bought or entered.
class UILeafletMallCouponListPopUp final : public UIPopupBase {
 public:
  using CouponData = LeafletMallDataTable::CouponData;
  using SubCategoryData = LeafletMallDataTable::SubCategoryData;
  enum class DropdownType { Entry, Buy };
  enum class SortType { Ascending, Descending };

  static constexpr const char* TOTAL_TEXT = " 전체";
  static constexpr const char* MONTHLY_BUY_COUNT_ERROR = "월간 구매횟수 증가 방법은 레벨업 시 증가시킬 수 있습니다.";

  struct UILeafletMallCouponListPopUpParam : UIPopUpParameterBase {
    uint64_t CategoryType = kNoCategory;
  };
  static UILeafletMallCouponListPopUpParam& Param() { return PerRun<UILeafletMallCouponListPopUpParam>(); }
  // Raised by the back button during the main tutorial.
  static Event<void()>& ClickBackButtonCallback() { return PerRun<Event<void()>>(); }

  void Init() override;
  void Show(const UILeafletMallCouponListPopUpParam& parameter);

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
  const std::vector<SubCategoryData>& SubCategories() const { return _subCategories.Rows(); }
  const std::string& ChosenSubCategory() const { return _chosen; }

 private:
  void Update() override;
  void UpdatePlayerInfoUI();
  void SortCouponList();
  void ResetScroll();
  void FillCoupon(UILeafletMallCouponListCell& cell, const CouponData& coupon, int index);
  void FillToggle(UILeafletMallToggleCell& cell, const SubCategoryData& subCategory, int index);
  void MonthlyBuyClick();
  Routine PointTutorialAtStrip();

  ListRows<CouponData, UILeafletMallCouponListCell> _coupons;
  ListRows<SubCategoryData, UILeafletMallToggleCell> _subCategories;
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
