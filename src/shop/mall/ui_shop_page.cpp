#include "shop/mall/ui_shop_page.h"

#include "core/config/main_tutorial_type.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/badges/red_dot_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

// The main pages' cells share one folder, spelled in lower case as UI_MAINPAGE_CELL_PREAFAB_PATH has it: on a disk
// that tells letter case apart, a "MainPage/UIPageCell/" beside it would split the cells between two folders.
const std::string& CellPath() {
  static const std::string path = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + UIShopPage::CELL;
  return path;
}

// Rows that the table lists, whatever their keys.
size_t RowCount(const DataTableList* table) {
  return table ? static_cast<const DataTable<LeafletMallDataTable>*>(table)->DataDic().size() : 0;
}

const std::string& PanelRowPath() {
  static const std::string path = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + VerticalCategoryPanel::ROW;
  return path;
}

}  // namespace

void UIShopCell::Awake() {
  _itemRawImg = Child<RawImage>(ITEM_IMG);
  _itemNameText = Child<Text>(ITEM_NAME_TEXT);
  _buyPriceText = Child<Text>(BUY_PRICE_TEXT);
  _randomPickPriceText = Child<Text>(RANDOM_PICK_PRICE_TEXT);
  _remainingAmountText = Child<Text>(REMAINING_AMOUNT_TEXT);
  _emptyBox = Child(EMPTY_BOX_IMAGE);
  Child<Button>(MORE_INFO_BUTTON)->OnClick.Add(this, &UIShopCell::ClickMoreInfoButton);
}

void UIShopCell::SetData(const CouponData& couponData, uint32_t remainingAmount, bool enableBuy, UIShopPage& parent) {
  // The quantity and the buyable flag are taken on every binding, even of the coupon shown already: kept, they would
  // go on offering a coupon that was sold out for the month since the cell last showed it.
  _enableBuy = enableBuy;
  _parent = &parent;
  _remainingAmountText->SetText(remainingAmount != 0 ? Format(REMAINING_AMOUNT, remainingAmount) : SOLD_OUT_MSG);
  if (_bound && _couponData.id == couponData.id && _couponData.img == couponData.img) return;
  _bound = true;
  _couponData = couponData;
  _emptyBox->SetActive(true);
  _itemNameText->SetPlainText(couponData.title);
  _buyPriceText->SetPlainText(std::to_string(couponData.buyLeafletPoint));
  _randomPickPriceText->SetPlainText(std::to_string(couponData.entryLeafletPoint));
}

void UIShopCell::UpdateRemainingAmount(uint32_t amount) {
  _remainingAmountText->SetText(Format(REMAINING_AMOUNT, amount));
}

// A picture that the cache holds arrives at once, through DownloadComplete as a download does.
void UIShopCell::SetItemTexture() {
  const auto& pictures = _parent->CouponTextureDic;
  if (const auto found = pictures.find(_couponData.img); found != pictures.end()) {
    ShowTexture(found->second);
    return;
  }
  _download.Load(_couponData.img, {this, [this](TexturePtr texture) { DownloadComplete(_download.Url(), texture); }});
}

// Only the hold goes: the picture stays beneath the placeholder, which the next coupon bound here shows over it.
void UIShopCell::ReleaseDownLoad() { _download.Release(); }

void UIShopCell::DownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) {
    _emptyBox->SetActive(true);
    return;
  }
  _parent->CouponTextureDic.try_emplace(url, texture);
  ShowTexture(std::move(texture));
}

void UIShopCell::ShowTexture(TexturePtr texture) {
  _itemRawImg->SetTexture(std::move(texture));
  _emptyBox->SetActive(false);
}

void UIShopCell::ClickMoreInfoButton() {
  auto& param = UILeafletMallCouponDetailPopUp::Param();
  param = {};
  param.Data = _couponData;
  // The popup takes its own hold by the address, so a picture still on its way here arrives there too; handed the
  // texture, it would stay blank, since a shop cell never tells it of a late picture.
  param.Texture = _couponData.img;
  param.EnableBuy = _enableBuy;
  if (_parent) param.Parent = {_parent.Get(), &UIShopPage::RemoveCoupon};
  param.Cell = {this, &UIShopCell::UpdateRemainingAmount};
  ShowPopup<UILeafletMallCouponDetailPopUp>(param);
}

ShopTopPanel::ShopTopPanel(UIShopPage& parent) : _parent(&parent) {
  const auto ticket = parent.Child<Toggle>(TICKET_TOGGLE);
  _buyTicket = ticket->Child(BUY_TICKET);
  _randomPickTicket = ticket->Child(RANDOM_PICK_TICKET);
  const auto order = parent.Child<Toggle>(ORDER_TOGGLE);
  _acendingOrder = order->Child(ACENDING_ORDER);
  _decendingOrder = order->Child(DECENDING_ORDER);
  ticket->SetIsOnWithoutNotify(true);
  order->SetIsOnWithoutNotify(true);
  ticket->OnValueChanged.Add(this, &ShopTopPanel::ChangeTicketToggleValue);
  order->OnValueChanged.Add(this, &ShopTopPanel::ChangeOrderToggleValue);
  ChangeTicketToggleValue(true);
  ChangeOrderToggleValue(true);
}

void ShopTopPanel::ChangeTicketToggleValue(bool isOn) {
  _randomPickTicket->SetActive(isOn);
  _buyTicket->SetActive(!isOn);
  _parent->ChangeCouponDataType(isOn ? UIShopPage::CouponDataType::Random : UIShopPage::CouponDataType::Buying);
}

void ShopTopPanel::ChangeOrderToggleValue(bool isOn) {
  _acendingOrder->SetActive(isOn);
  _decendingOrder->SetActive(!isOn);
  _parent->ChangeCouponDataOrder(isOn ? UIShopPage::CouponOrderType::Acending : UIShopPage::CouponOrderType::Decending);
}

void UIShopPage::Init() {
  _scroller = Child<RecyclingList>(SCROLLER);
  _cellHeight = RecyclingList::TemplateSize(CellPath()).y;
  _emptyObj = Child("Empty_Obj");
  _lpPointText = Child<Text>(LP_POINT_TEXT);
  _availableBuyCouponText = Child<Text>(AVAILABLE_BUY_COUPON_COUNT);
  Child<Button>("TPPlus_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("CouponPlus_Btn")->OnClick.Add(this, &UIShopPage::ClickCouponPlusButton);
  UpdateLPPointNAvailableBuyCouponCount();
  _life.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIShopPage::UpdateLPPointNAvailableBuyCouponCount);
  _life.Add(_scroller->OnCellVisibilityChanged, this, &UIShopPage::CellViewVisibilityChangedDelegate);
}

void UIShopPage::Enter() {
  MainScenePageBase::Enter();
  if (std::exchange(_initialized, true)) return;
  InitializeShopData();
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Shop);
  _categoryArray[static_cast<size_t>(CateogryType::Vertical)] = std::make_unique<VerticalCategoryPanel>(*this);
  _categoryArray[static_cast<size_t>(CateogryType::Horizontal)] = std::make_unique<HorizontalCategoryPanel>(*this);
  _topPanel = std::make_unique<ShopTopPanel>(*this);
  UpdateLPPointNAvailableBuyCouponCount();
  ChangeShopDataIdx(0);
}

void UIShopPage::InitializeShopData() {
  const DataTableList* table = DataTableManager::Instance()->GetDataTableList(LeafletMallDataTable::kTable.name);
  _catalogue.Build(
      RowCount(table), [](uint64_t key) { return Row<LeafletMallDataTable>(key); },
      PlayerInfo::GetInstnace()->PurchaseCouponDic);
  _curSubCategoryIdx = 0;
  _curCouponOrderType = CouponOrderType::Acending;
  // Not the first category, so that choosing it goes through.
  _curShopDataIdx = 1;
}

void UIShopPage::ChangeShopDataIdx(uint64_t idx) {
  if (idx == _curShopDataIdx) return;
  _curShopDataIdx = idx;
  _curSubCategoryIdx = 0;
  OrderCouponData();
  RefreshCouponListScroller();
  RefreshCategoryScroller();
}

void UIShopPage::ChangeSubCategory(int idx) {
  if (idx == _curSubCategoryIdx) return;
  _curSubCategoryIdx = idx;
  OrderCouponData();
  RefreshCouponListScroller();
  // A choice on the sticky strip shows on the panel's strip too; the sticky strip stays where the finger left it.
  if (const auto vertical = Panel(CateogryType::Vertical); vertical && HorizontalPanelShown()) {
    vertical->RefreshScroller();
  }
}

void UIShopPage::ChangeCouponDataType(CouponDataType type) {
  if (type == _curCouponDataType) return;
  _curCouponDataType = type;
  RefreshCouponListScroller();
}

void UIShopPage::ChangeCouponDataOrder(CouponOrderType type) {
  if (type == _curCouponOrderType) return;
  _curCouponOrderType = type;
  OrderCouponData();
  RefreshCouponListScroller();
}

void UIShopPage::RemoveCoupon(const CouponData& coupon) {
  _catalogue.Remove(_curShopDataIdx, coupon.id);
  RefreshCouponListScroller();
}

// Other sub-categories are sorted as they are chosen.
void UIShopPage::OrderCouponData() {
  _catalogue.Order(
      _curShopDataIdx, static_cast<size_t>(_curSubCategoryIdx),
      _curCouponOrderType == CouponOrderType::Acending ? CouponOrderType::Acending : CouponOrderType::Decending);
}

const std::vector<UIShopPage::CouponData>& UIShopPage::CurrentCoupons() const {
  return _catalogue.Coupons(_curShopDataIdx, static_cast<size_t>(_curSubCategoryIdx), _curCouponDataType);
}

// Tested after every change of what the list holds, so that the marker never covers coupons nor is missing.
void UIShopPage::CheckShopDataEmpty() {
  if (_emptyObj) _emptyObj->SetActive(_catalogue.IsEmpty(_curShopDataIdx, static_cast<size_t>(_curSubCategoryIdx)));
}

bool UIShopPage::EmptyShown() const { return _emptyObj && _emptyObj->ActiveSelf(); }

bool UIShopPage::HorizontalPanelShown() const {
  const auto horizontal = Panel(CateogryType::Horizontal);
  return horizontal && horizontal->ActiveSelf();
}

VerticalCategoryPanel* UIShopPage::VerticalPanel() const {
  return static_cast<VerticalCategoryPanel*>(Panel(CateogryType::Vertical));
}

void UIShopPage::RefreshCouponListScroller() {
  CheckShopDataEmpty();
  if (!_initialized) return;
  _scroller->Reload();
}

void UIShopPage::RefreshCategoryScroller() {
  const auto vertical = Panel(CateogryType::Vertical);
  const auto horizontal = Panel(CateogryType::Horizontal);
  if (!vertical || !horizontal) return;
  vertical->RefreshScroller();
  horizontal->RefreshScroller();
}

void UIShopPage::UpdateLPPointNAvailableBuyCouponCount() {
  _lpPointText->SetPlainText(Format("{0:#,###}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  const uint32_t count = GetMonthlyBuyCount();
  _availableBuyCouponText->SetPlainText(Format("X {0}", count));
  if (const auto reddots = RedDotManager::Instance()) {
    reddots->UpdateReddotState(ReddotType::Shop, count != 0 ? ReddotState::Active : ReddotState::Inactive);
  }
}

void UIShopPage::ClickCouponPlusButton() { ShowLevelUpNotice(COUPON_PLUS_MESSAGE); }

// The look at the position pauses with the page and resumes once it shows again.
void UIShopPage::OnEnable() {
  MainScenePageBase::OnEnable();
  if (_thresholdMeasured) _scrollerCheckCo = StartRoutine(CheckHorizontalCategoryPanelVisible());
}

void UIShopPage::OnDisable() {
  _scrollerCheckCo.Stop();
  MainScenePageBase::OnDisable();
}

// The threshold is where the panel row has just left the list, less the lead; it is measured once the list has rows.
Routine UIShopPage::GetInvisibleCellPos() {
  co_await Until([this] { return _scroller->Count() > 0; });
  _invisibleCellPos = _scroller->EndOf(0) - kStickyLead;
  _thresholdMeasured = true;
  _scrollerCheckCo = StartRoutine(CheckHorizontalCategoryPanelVisible());
}

// Strictly past the threshold the strip shows; at the threshold itself it stays hidden.
Routine UIShopPage::CheckHorizontalCategoryPanelVisible() {
  while (true) {
    const bool past = _scroller->ScrollPosition() > _invisibleCellPos;
    const auto horizontal = Panel(CateogryType::Horizontal);
    if (horizontal && past != horizontal->ActiveSelf()) horizontal->SetActive(past);
    co_await Seconds(kStickyCheckSeconds);
  }
}

void UIShopPage::CellViewVisibilityChangedDelegate(Ref<Component> cellView, int /*dataIndex*/, bool visible) {
  const auto cell = cellView ? cellView->Object()->GetComponent<UIShopCell>() : nullptr;
  if (!cell) return;
  if (visible) {
    cell->SetItemTexture();
  } else {
    cell->ReleaseDownLoad();
  }
}

// The category panel has measured itself, so the list's first row can take its height.
void UIShopPage::SetScrollerDelegate() {
  _scroller->SetSource(this);
  StartRoutine(GetInvisibleCellPos());
}

int UIShopPage::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(CurrentCoupons().size()) + 1; }

float UIShopPage::GetCellViewSize(RecyclingList& /*list*/, int dataIndex) {
  return dataIndex == 0 ? VerticalPanel()->CellHeight : _cellHeight;
}

Ref<Component> UIShopPage::GetCellView(RecyclingList& list, int dataIndex) {
  if (dataIndex == 0) {
    const auto row = list.TakeCell<UIShopCategoryPanelRow>(PanelRowPath());
    VerticalPanel()->PlaceIn(*row->Object());
    return row;
  }
  const CouponData& coupon = CurrentCoupons().at(static_cast<size_t>(dataIndex - 1));
  const auto& purchases = PlayerInfo::GetInstnace()->PurchaseCouponDic;
  const auto found = purchases.find(coupon.id);
  const uint32_t remaining = found == purchases.end() ? 0 : found->second;
  const auto cell = list.TakeCell<UIShopCell>(CellPath());
  cell->SetData(coupon, remaining, remaining != 0, *this);
  return cell;
}

}  // namespace Trovi
