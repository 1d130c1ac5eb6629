#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"

#include <algorithm>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/battery/battery_manager.h"
#include "net/tables/data_table_manager.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/mall/mall_tutorial.h"
#include "shop/mall/shop_catalogue.h"
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

const std::string kCellFolder = PathManager::UI_POPUP_PATH + "UILeafletMallCouponListCell/";

// Each event keeps a slot of its own: slots are told apart by type, and events of one type sharing one slot raised one
// another's listeners, so the partner store's toggle ran the tutorial's step for the way back.
struct ClickTutorialUIEvent : Event<void()> {};
struct ClickBackButtonEvent : Event<void()> {};
struct WaitSetCellDataEvent : Event<void(Ref<RecyclingList>)> {};

uint32_t Remaining(uint64_t couponId) {
  const auto& purchases = PlayerInfo::GetInstnace()->PurchaseCouponDic;
  const auto found = purchases.find(couponId);
  return found == purchases.end() ? 0 : found->second;
}

void SortByPrice(std::vector<LeafletMallDataTable::CouponData>& coupons, bool descending) {
  std::ranges::stable_sort(coupons, [descending](const auto& a, const auto& b) {
    return descending ? a.buyLeafletPoint > b.buyLeafletPoint : a.buyLeafletPoint < b.buyLeafletPoint;
  });
}

}  // namespace

void UILeafletMallCouponListCell::Awake() {
  _title = Child<Text>(TITLE_TEXT);
  const auto icon = Child(ICON_IMG);
  _iconImg = icon->Require<RawImage>();
  _loadingImg = icon->Child("Loading_Img");
  _loadingImg->SetActive(true);
  _remainingAmount = Child<Text>(REMAINING_AMOUNT_TEXT);
  _buyPrice = Child<Text>(BUY_PRICE_TEXT);
  _entryPrice = Child<Text>(ENTRY_PRICE_TEXT);
  _buyPricePanel = Child(BUY_PRICE_PANEL);
  _soldOutObject = Child(SOLD_OUT_IMG);
  _moreBtn = Child(MORE_INFO_BTN);
  _moreBtn->Require<Button>()->OnClick.Add(this, &UILeafletMallCouponListCell::MoreBtnClick);
  UILeafletMallToggleCell::ClickTutorialUICallback().Add(this, &UILeafletMallCouponListCell::SetTutorialUI);
}

void UILeafletMallCouponListCell::OnDestroy() { UILeafletMallToggleCell::ClickTutorialUICallback().RemoveAll(this); }

// The stock, the buyable flag and the row index are set at every binding: kept from an earlier one, a coupon sold out
// since showed stock left and a recycled row took the tutorial's step under another index.
void UILeafletMallCouponListCell::SetData(const CouponData& coupon, UILeafletMallCouponListPopUp& parent,
                                          uint32_t remainingAmount, bool enableBuy, int cellIdx) {
  _parent = &parent;
  _cellIdx = cellIdx;
  _enableBuy = enableBuy;
  _remainingAmount->SetText(remainingAmount != 0 ? Format(REMAINING_AMOUNT, remainingAmount) : SOLD_OUT_MSG);
  _soldOutObject->SetActive(remainingAmount == 0);
  const bool sameCoupon = _bound && _couponData.id == coupon.id && _couponData.img == coupon.img;
  // A row kept aside while its picture arrived missed the hand-out, so it looks again when it shows that coupon anew.
  if (!sameCoupon || !_iconImg->GetTexture()) ShowPicture(parent.GetTexture(coupon.img));
  if (sameCoupon) return;
  _bound = true;
  _couponData = coupon;
  _title->SetPlainText(coupon.title);
  _buyPrice->SetPlainText(std::to_string(coupon.buyLeafletPoint) + "TP");
  _entryPrice->SetPlainText(std::to_string(coupon.entryLeafletPoint) + "TP");
  _remainingAmount->Object()->SetActive(true);
  _buyPricePanel->SetActive(true);
}

// An open detail is not handed the texture: it loads its own address, at once when the cache has it. Handed over by
// the row, a detail opened before its picture arrived stayed blank once a sold-out reply took that row out of the list.
void UILeafletMallCouponListCell::SetTexture(const std::string& url, TexturePtr texture) {
  if (_bound && url == _couponData.img) ShowPicture(std::move(texture));
}

void UILeafletMallCouponListCell::ShowPicture(TexturePtr texture) {
  _loadingImg->SetActive(!texture);
  _iconImg->SetTexture(std::move(texture));
}

void UILeafletMallCouponListCell::UpdateRemainingAmount(uint32_t remainingAmount) {
  _remainingAmount->SetText(Format(REMAINING_AMOUNT, remainingAmount));
}

void UILeafletMallCouponListCell::MoreBtnClick() {
  ResetTutorialUI();
  auto& param = UILeafletMallCouponDetailPopUp::Param();
  param = {};
  param.Data = _couponData;
  param.Texture = _couponData.img;  // the address, not the row's texture: see SetTexture
  param.EnableBuy = _enableBuy;
  if (_parent) param.Parent = {_parent.Get(), &UILeafletMallCouponListPopUp::RemoveCoupon};
  ShowPopup<UILeafletMallCouponDetailPopUp>(param);
}

// Only the first row takes the step, once a picture shows on it.
void UILeafletMallCouponListCell::SetTutorialUI() {
  if (_cellIdx != 0 || !MallTutorial::Running()) return;
  _tutorialWait.Stop();
  _tutorialWait = StartRoutine(PointTutorialOncePictured());
}

Routine UILeafletMallCouponListCell::PointTutorialOncePictured() {
  while (!_iconImg->GetTexture()) co_await NextFrame();
  if (const auto tutorial = MallTutorial::Running()) tutorial->SetUIRectPos(_moreBtn, MallTutorial::COUPON_STEP);
}

void UILeafletMallCouponListCell::ResetTutorialUI() {
  const auto tutorial = MallTutorial::Running();
  if (tutorial && _cellIdx == 0) tutorial->ChangeTutorialStepUI(MallTutorial::COUPON_STEP);
}

void UILeafletMallToggleCell::Awake() {
  _toggle = Child<Toggle>(TITLE_TEXT);
  _toggle->OnValueChanged.Add(this, &UILeafletMallToggleCell::ChangeToggle);
}

void UILeafletMallToggleCell::SetData(UILeafletMallCouponListPopUp& popup,
                                      const LeafletMallDataTable::SubCategoryData& subCategory, bool chosen) {
  _popup = &popup;
  _subCategoryData = subCategory;
  _toggle->SetLabel(subCategory.category);
  _toggle->SetIsOnWithoutNotify(chosen);
  SetTutorialUI();
}

// A chip stays on while its sub-category is the one shown: switched off at every binding, the strip lost the mark of
// the shown sub-category as soon as it scrolled. Until one is chosen none is on, as at opening.
void UILeafletMallToggleCell::ChangeToggle(bool on) {
  if (!_popup) return;  // a toggle switched before its first binding has no popup to tell
  if (!on) return _toggle->SetIsOnWithoutNotify(_popup->ChosenSubCategory() == _subCategoryData.category);
  _popup->SetCouponList(_subCategoryData);
  ResetTutorialUI();
}

bool UILeafletMallToggleCell::IsTutorialPartner() const {
  return _subCategoryData.category == MallTutorial::PARTNER_STORE;
}

void UILeafletMallToggleCell::SetTutorialUI() {
  const auto tutorial = MallTutorial::Running();
  if (tutorial && IsTutorialPartner()) tutorial->DelaySetUIRectPos(Object(), MallTutorial::PARTNER_STEP);
}

void UILeafletMallToggleCell::ResetTutorialUI() {
  const auto tutorial = MallTutorial::Running();
  if (!tutorial || !IsTutorialPartner()) return;
  tutorial->ChangeTutorialStepUI(MallTutorial::PARTNER_STEP);
  ClickTutorialUICallback()();
}

Event<void()>& UILeafletMallToggleCell::ClickTutorialUICallback() { return PerRun<ClickTutorialUIEvent>(); }

Event<void()>& UILeafletMallCouponListPopUp::ClickBackButtonCallback() { return PerRun<ClickBackButtonEvent>(); }

Event<void(Ref<RecyclingList>)>& UILeafletMallToggleGroup::WaitSetCellDataCallback() {
  return PerRun<WaitSetCellDataEvent>();
}

void UILeafletMallToggleGroup::Awake() {
  _subCategoryList.Attach(Object()->Require<RecyclingList>(), kCellFolder + "UILeafletMallCouponListToggleCell",
                          {this, &UILeafletMallToggleGroup::FillToggle});
  if (MallTutorial::Running()) StartRoutine(PointTutorialAtStrip());
}

Ref<UILeafletMallCouponListPopUp> UILeafletMallToggleGroup::Popup() {
  if (!_uILeafletMallCouponListPop) {
    _uILeafletMallCouponListPop = Object()->GetComponentInParent<UILeafletMallCouponListPopUp>();
  }
  return _uILeafletMallCouponListPop;
}

void UILeafletMallToggleGroup::FillToggle(UILeafletMallToggleCell& cell, const SubCategoryData& subCategory,
                                          int /*index*/) {
  if (const auto popup = Popup()) cell.SetData(*popup, subCategory, subCategory.category == popup->ChosenSubCategory());
}

// On the first frame: the strip's step and the wait for the strip to lay out before the partner store's toggle is
// pointed at. The step's own button leads on to that toggle: nothing else moves the tutorial past the strip's step, so
// without it the walk stopped there.
Routine UILeafletMallToggleGroup::PointTutorialAtStrip() {
  co_await NextFrame();
  const auto tutorial = MallTutorial::Running();
  if (!tutorial) co_return;
  tutorial->SetUIRectPos(Object(), MallTutorial::STRIP_STEP);
  const auto step = tutorial->Step(MallTutorial::STRIP_STEP);
  if (const auto next = step ? step->GetComponentInChildren<Button>() : nullptr) {
    next->OnClick.RemoveAll(this);
    next->OnClick.Add(this, [tutorial] {
      if (tutorial) tutorial->ChangeTutorialStepUI(MallTutorial::STRIP_STEP);
    });
  }
  WaitSetCellDataCallback()(_subCategoryList.List());
}

void UILeafletMallCouponListPopUp::Init() {
  _title = Child(TOP_BAR_IMG)->Child<Text>(TITLE_TEXT);
  _backBtn = Child(TOP_BAR_IMG)->Child(BACK_BTN);
  _backBtn->Require<Button>()->OnClick.Add(this, &UILeafletMallCouponListPopUp::BackBtnClick);
  _lpCount = Child<Text>("LP_Text");
  _batteryCnt = Child<Text>("Battery_Text");
  _monthlyBuyCount = Child<Text>("MonthlyBuyCount_Text");
  Child(LP_IMG)->Child<Button>("Plus_Btn")->OnClick.Add(&UILeafletMallCouponListPopUp::LpClick);
  Child(BATTERY_PLUS_IMG)->Child<Button>("Plus_Btn")->OnClick.Add(&UILeafletMallCouponListPopUp::BatteryClick);
  Child(MONTHLY_BUY_COUNT_BG)
      ->Child<Button>("Plus_Btn")
      ->OnClick.Add(this, &UILeafletMallCouponListPopUp::MonthlyBuyClick);
  Child(LOADING_PANEL)->SetActive(false);
  _ascendingOrder = Child(SORT_TOGGLE)->Child(ASCENDING_ORDER);
  _descendingOrder = Child(SORT_TOGGLE)->Child(DESCENDING_ORDER);
  Child<Toggle>(SORT_TOGGLE)->OnValueChanged.Add(this, &UILeafletMallCouponListPopUp::ChangeSortToggleValue);
  Child<DropDown>(SORT_DROPDOWN)->OnValueChanged.Add(this, &UILeafletMallCouponListPopUp::ChangeSortDropdownValue);
  _coupons.Attach(Child<RecyclingList>("Coupon_List"), kCellFolder + "UILeafletMallCouponListCell",
                  {this, &UILeafletMallCouponListPopUp::FillCoupon});
  _toggleGroup = Child<UILeafletMallToggleGroup>("SubCategory_List");
}

// Category n lists the mall table's row n, so it is titled with name n: titled with name n - 1, the chicken row would
// open under "BEST" and every list under the name of the category before it. A category without a row shows its "all"
// entry with no coupons.
void UILeafletMallCouponListPopUp::Show(const UILeafletMallCouponListPopUpParam& parameter) {
  UIPopupBase::Show();
  if (parameter.CategoryType == _curCategory) return ResetScroll();
  _curCategory = parameter.CategoryType;
  _whileShown.End();
  _whileShown.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this,
                  &UILeafletMallCouponListPopUp::UpdatePlayerInfoUI);
  _whileShown.Add(UILeafletMallCouponDetailPopUp::ClickTutorialBackButtonCallback(), this,
                  &UILeafletMallCouponListPopUp::SetTutorialUI);
  ReleaseAllDownLoad();
  UpdatePlayerInfoUI();
  const auto& names = DataTableManager::LeafletMallCategoryNameArray;
  const std::string name = _curCategory < names.size() ? names[_curCategory] : "";
  _title->SetPlainText(name);

  SubCategoryData all{.category = name + TOTAL_TEXT};
  std::vector<SubCategoryData> strip;
  std::vector<CouponData> entry, buy;
  if (const auto* row = Row<LeafletMallDataTable>(_curCategory)) {
    for (const SubCategoryData& sub : row->subCategory) {
      strip.push_back(sub);
      for (const CouponData& coupon : sub.couponList) {
        entry.push_back(coupon);
        if (PlayerInfo::GetInstnace()->PurchaseCouponDic.contains(coupon.id)) buy.push_back(coupon);
      }
    }
  }
  SortByPrice(entry, false);
  all.couponList = entry;
  strip.insert(strip.begin(), std::move(all));
  _chosen.clear();
  _dropdownCouponDataDic = {{DropdownType::Entry, std::move(entry)}, {DropdownType::Buy, std::move(buy)}};
  _toggleGroup->SetLeafletMallData(std::move(strip));
  AllDownLoad();
  ResetScroll();
}

void UILeafletMallCouponListPopUp::OnDisable() { _whileShown.End(); }

void UILeafletMallCouponListPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  ReleaseAllDownLoad();
}

uint32_t UILeafletMallCouponListPopUp::GetMonthlyBuyCount() { return MonthlyBuyCount(); }

void UILeafletMallCouponListPopUp::AllDownLoad() {
  for (const CouponData& coupon : _dropdownCouponDataDic[DropdownType::Entry]) {
    auto [held, added] = _couponTextureDic.try_emplace(coupon.img);
    if (!added) continue;
    held->second.Load(coupon.img,
                      {this, [this, url = coupon.img](TexturePtr texture) { SnapDownLoaded(url, texture); }});
  }
}

// The held picture keeps the texture, none after a failed download.
void UILeafletMallCouponListPopUp::SnapDownLoaded(const std::string& url, TexturePtr texture) {
  for (const auto& row : _coupons.List()->VisibleCells<UILeafletMallCouponListCell>()) row->SetTexture(url, texture);
}

TexturePtr UILeafletMallCouponListPopUp::GetTexture(const std::string& url) const {
  const auto found = _couponTextureDic.find(url);
  return found == _couponTextureDic.end() ? nullptr : found->second.GetTexture();
}

void UILeafletMallCouponListPopUp::Update() {
  if (const auto battery = BatteryManager::Instance()) _batteryCnt->SetPlainText(battery->ToString());
}

void UILeafletMallCouponListPopUp::UpdatePlayerInfoUI() {
  _lpCount->SetPlainText(Format("{0:#,0}LP", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  _monthlyBuyCount->SetPlainText(Format("X {0}", GetMonthlyBuyCount()));
}

void UILeafletMallCouponListPopUp::ChangeSortDropdownValue(int value) {
  if (value == 0) _curDropdownType = DropdownType::Entry;
  if (value == 1) _curDropdownType = DropdownType::Buy;
  SortCouponList();
}

void UILeafletMallCouponListPopUp::ChangeSortToggleValue(bool on) {
  _curSortType = on ? SortType::Descending : SortType::Ascending;
  _descendingOrder->SetActive(on);
  _ascendingOrder->SetActive(!on);
  SortCouponList();
}

void UILeafletMallCouponListPopUp::SortCouponList() {
  if (_curSortType == SortType::Descending) return SortDescending();
  SortAscending();
}

// Only the list of the current filter is sorted; the other is sorted when it is chosen.
void UILeafletMallCouponListPopUp::SortAscending() {
  SortByPrice(_dropdownCouponDataDic[_curDropdownType], false);
  ResetScroll();
}

void UILeafletMallCouponListPopUp::SortDescending() {
  SortByPrice(_dropdownCouponDataDic[_curDropdownType], true);
  ResetScroll();
}

void UILeafletMallCouponListPopUp::ResetScroll() { _coupons.SetRows(_dropdownCouponDataDic[_curDropdownType]); }

void UILeafletMallCouponListPopUp::SetCouponList(const SubCategoryData& subCategory) {
  _chosen = subCategory.category;
  auto& buy = _dropdownCouponDataDic[DropdownType::Buy];
  auto& entry = _dropdownCouponDataDic[DropdownType::Entry];
  buy.clear();
  entry.clear();
  for (const CouponData& coupon : subCategory.couponList) {
    if (Remaining(coupon.id) != 0) buy.push_back(coupon);
    entry.push_back(coupon);
  }
  _toggleGroup->Refresh();
  SortCouponList();
}

void UILeafletMallCouponListPopUp::RemoveCoupon(const CouponData& coupon) {
  for (auto& [type, coupons] : _dropdownCouponDataDic) {
    std::erase_if(coupons, [&](const CouponData& listed) { return listed.id == coupon.id; });
  }
  std::erase_if(_coupons.Rows(), [&](const CouponData& listed) { return listed.id == coupon.id; });
  _coupons.Refresh();
}

void UILeafletMallCouponListPopUp::FillCoupon(UILeafletMallCouponListCell& cell, const CouponData& coupon, int index) {
  const uint32_t remaining = Remaining(coupon.id);
  cell.SetData(coupon, *this, remaining, remaining != 0, index);
}

void UILeafletMallCouponListPopUp::SetTutorialUI() {
  if (const auto tutorial = MallTutorial::Running()) tutorial->SetUIRectPos(_backBtn, MallTutorial::BACK_STEP);
}

// During the main tutorial the way back leads to the collect page.
void UILeafletMallCouponListPopUp::BackBtnClick() {
  if (const auto tutorial = MallTutorial::Running()) {
    tutorial->ChangeTutorialStepUI(MallTutorial::BACK_STEP);
    if (const auto scene = MainSceneManager::Instance()) scene->ChangeState(MainSceneManager::PAGE_STATE::CollectPage);
    ClickBackButtonCallback()();
  }
  Close();
}

void UILeafletMallCouponListPopUp::LpClick() { ShowPopup<UILPUsageHistoryPopUp>(); }

void UILeafletMallCouponListPopUp::BatteryClick() {
  if (const auto battery = BatteryManager::Instance()) battery->BuyBattery();
}

void UILeafletMallCouponListPopUp::MonthlyBuyClick() { ShowLevelUpNotice(MONTHLY_BUY_COUNT_ERROR); }

}  // namespace Trovi
