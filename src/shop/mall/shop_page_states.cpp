/*
 * Runs the two-tab shop page: a leaflet tab whose rows of category buttons open coupon lists, and
 * a cash tab that offers the next battery pack. ShopPage::Init builds one state per tab, ties the
 * toggles to ChangeState, enters the first tab and then starts both states. Each state is the
 * source of its own list, which calls back for a row count, a row height and filled cells. Cells
 * are reused, so filling one has to set or hide everything that the last row left in it. During
 * the main tutorial the cells and the leaflet state also report where its steps should point.
 */
#include "shop/mall/shop_page_states.h"

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/battery/battery_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"
#include "shop/mall/mall_tabs.h"
#include "shop/mall/mall_tutorial.h"
#include "shop/mall/shop_catalogue.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"

namespace Trovi {
namespace {

const std::string kCategoryCell = PathManager::UI_POPUP_PATH + "UILeafletMallCategoryCell/UILeafletMallCategoryCell";
const std::string kCashMallCell = PathManager::UI_POPUP_PATH + "UICashMallCell/UICashMallCell";
const std::string kCategorySheet = PathManager::UI_ATLAS_PATH + "UIShopPage/UIShopPage";

}  // namespace

UILeafletMallCategoryCell::CategoryData::CategoryData(Ref<SceneObject> item)
    : _gameObject(std::move(item)),
      _categoryImg(_gameObject->Child<Image>("Item_Img")),
      _categoryText(_gameObject->Child<Text>("Item_Text")) {
  // The handler is bound to this object's address, which is why the cell holds its items through
  // unique_ptr and not by value.
  _gameObject->Child<Button>("Item_Btn")->OnClick.Add(this, &CategoryData::ClickItem);
}

// A category's name and icon stand at its own number in the name lists, as on the shop page: read at the number less
// one, each button named the category before the one whose coupons it opens.
void UILeafletMallCategoryCell::CategoryData::SetData(uint64_t type) {
  // Stored even when the item ends up hidden, so CurType gives back what was asked for.
  _curType = type;
  const auto& names = DataTableManager::LeafletMallCategoryNameArray;
  const bool shown = type != kNoCategory && type < names.size();
  _gameObject->SetActive(shown);
  if (!shown) return;
  // The index is the category number itself: type 1 shows names[1], not names[0].
  _categoryText->SetPlainText(names[type]);
  const auto& sprites = DataTableManager::LeafletMallCategoryButtonNameArray;
  // The sprite names may be fewer than the category names: read past their end, the look-up left the list.
  if (type < sprites.size()) {
    _categoryImg->SetSprite(SpriteLoaderManager::GetSprite(kCategorySheet, ".png", sprites[type]));
  }
  // Only the tutorial's category goes on, and its step is placed each time a cell is filled with
  // it, since any reused cell may come to hold it.
  if (type != MallTutorial::CATEGORY) return;
  if (const auto tutorial = MallTutorial::Running()) {
    tutorial->DelaySetUIRectPos(_gameObject->Child("Item_Btn"), MallTutorial::CATEGORY_STEP);
  }
}

void UILeafletMallCategoryCell::CategoryData::ClickItem() {
  // An item without a category has no list to open.
  if (_curType == kNoCategory) return;
  if (const auto tutorial = MallTutorial::Running(); tutorial && _curType == MallTutorial::CATEGORY) {
    // The step is changed before the list opens, and only by the button that the tutorial points
    // at; the other categories open their lists without touching it.
    tutorial->ChangeTutorialStepUI(MallTutorial::CATEGORY_STEP);
  }
  auto& param = UILeafletMallCouponListPopUp::Param();
  param.CategoryType = _curType;
  ShowPopup<UILeafletMallCouponListPopUp>(param);
}

void UILeafletMallCategoryCell::Awake() {
  for (int item = 0; item < ITEM_COUNT; ++item) {
    // The scene numbers its items from 1, so array places 0, 1 and 2 take Item_1, Item_2 and
    // Item_3.
    _categoryDataArray.at(static_cast<size_t>(item)) =
        std::make_unique<CategoryData>(Child(ITEM + std::to_string(item + 1)));
  }
}

void UILeafletMallCategoryCell::SetData(const std::array<uint64_t, ITEM_COUNT>& types) {
  for (int item = 0; item < ITEM_COUNT; ++item) {
    _categoryDataArray.at(static_cast<size_t>(item))->SetData(types.at(static_cast<size_t>(item)));
  }
}

UICashMallCell::CellData::CellData(Ref<SceneObject> slot) : _cellObject(std::move(slot)) {
  _icon = _cellObject->Child(ICON_IMG);
  _name = _cellObject->Child<Text>(TITLE_TEXT);
  _desc = _cellObject->Child(DESC_BACK_IMG)->GetComponentInChildren<Text>();
  const auto buy = _cellObject->Child<Button>(BUY_BTN);
  // The handler is static and holds no pointer to the slot, so the slot can be assigned into its
  // array after this constructor has run.
  buy->OnClick.Add(&CellData::BuyClick);
  // The price label is looked up under the buy button, not under the slot.
  _price = buy->Object()->Child<Text>(PRICE_TEXT);
}

void UICashMallCell::CellData::Show(const std::optional<CellStringData>& data) {
  // The slot is switched on as well as off here, so one hidden by an earlier row comes back when
  // it gets a record.
  _cellObject->SetActive(data.has_value());
  if (!data) return;
  _name->SetPlainText(data->Name);
  _desc->SetPlainText(data->Desc);
  _price->SetPlainText(data->Price);
}

void UICashMallCell::CellData::BuyClick() {
  if (const auto battery = BatteryManager::Instance()) battery->BuyBattery();
}

void UICashMallCell::Awake() {
  for (int i = 0; i < CELL_CNT; ++i) {
    _cellDataArray.at(static_cast<size_t>(i)) = CellData(Child(CELL_NAME + std::to_string(i + 1)));
  }
}

void UICashMallCell::SetData(const std::vector<std::optional<CellStringData>>& cellStringDataArray) {
  for (size_t i = 0; i < _cellDataArray.size(); ++i) {
    // Slots beyond the given records get an empty one: with a single record, slot 0 shows it and
    // slot 1 is hidden. Records past the last slot are ignored.
    _cellDataArray[i].Show(i < cellStringDataArray.size() ? cellStringDataArray[i] : std::nullopt);
  }
}

ShopPageStateBase::ShopPageStateBase(Ref<SceneObject> ownerObject, const std::string& cellPath)
    : _ownerObject(std::move(ownerObject)), _cellView(cellPath) {
  // Both tabs start hidden; a state shows its object only through Enter.
  _ownerObject->SetActive(false);
  _scroller = _ownerObject->Child<RecyclingList>("Scroller");
  // Measured once from the cell template and used as the height of every row.
  _cellViewHeight = RecyclingList::TemplateSize(_cellView).y;
}

LeafletMallState::LeafletMallState(Ref<SceneObject> ownerObject)
    : ShopPageStateBase(std::move(ownerObject), kCategoryCell) {
  // Counted before the list gets its source, so a list that asks at once gets the real number. The
  // count is not taken again later.
  _cellCount = LeafletMallRowCount(Rows<LeafletMallDataTable>().size());
  _scroller->SetSource(this);
}

namespace {
struct LeafletMallEvents {
  Event<void(Ref<RecyclingList>)> waitSetCellData;
};
}  // namespace

Event<void(Ref<RecyclingList>)>& LeafletMallState::WaitSetCellDataCallback() {
  return PerRun<LeafletMallEvents>().waitSetCellData;
}

void LeafletMallState::Start() {
  // Outside the main tutorial the event is not raised, so its listeners hear nothing.
  if (MallTutorial::Running()) WaitSetCellDataCallback()(_scroller);
}

int LeafletMallState::GetNumberOfCells(RecyclingList& /*list*/) { return _cellCount; }

Ref<Component> LeafletMallState::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UILeafletMallCategoryCell>(_cellView);
  cell->SetData(LeafletMallRow(dataIndex));
  return cell;
}

CashMallState::CashMallState(Ref<SceneObject> ownerObject) : ShopPageStateBase(std::move(ownerObject), kCashMallCell) {
  _scroller->SetSource(this);
  if (const auto battery = BatteryManager::Instance()) {
    // The handler points at this state, so OnDestroy ends the subscription.
    _battery.Add(battery->UpdateBatteryCountMsg, this, &CashMallState::UpdateBatteryCountMsg);
  }
}

void CashMallState::UpdateBatteryCountMsg(uint32_t /*batteryCount*/) {
  // A new battery count can change the offer, so the one row is filled again and brought back to
  // the top.
  _scroller->Reload();
  _scroller->JumpTo(0, {.view = 0, .cell = 0.01f});
}

Ref<Component> CashMallState::GetCellView(RecyclingList& list, int /*dataIndex*/) {
  const auto battery = BatteryManager::Instance();
  // A negative count from the server counts as none bought: it would show below zero and price the pack of row 0.
  const auto bought = static_cast<uint64_t>(std::max(battery ? battery->Data().today_battery_buy_count : 0, 0));
  const BatteryOffer offer =
      NextBatteryOffer(bought, Rows<BatteryChargeDataTable>().size(), [](uint64_t n) -> std::optional<uint32_t> {
        // A row missing from the table gives no price instead of reading through null.
        const auto* row = Row<BatteryChargeDataTable>(n);
        return row ? std::optional<uint32_t>(row->money) : std::nullopt;
      });
  const auto cell = list.TakeCell<UICashMallCell>(_cellView);
  // The day has one offer at a time, so the second slot is passed as empty and stays hidden.
  cell->SetData(
      {UICashMallCell::CellStringData{.Name = offer.Name, .Desc = offer.Desc, .Price = offer.Price}, std::nullopt});
  return cell;
}

void ShopPage::Init() {
  const auto countBack = Child(MONTHLY_BUY_COUNT_BG);
  _monthlyBuyCount = countBack->GetComponentInChildren<Text>();
  countBack->GetComponentInChildren<Button>()->OnClick.Add(&ShopPage::MonthlyBuyClick);
  _life.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &ShopPage::UpdateMonthlyCountText);
  _shopStateArray[0] = std::make_unique<LeafletMallState>(Child(LEAFLET_MALL_LIST));
  _shopStateArray[1] = std::make_unique<CashMallState>(Child(CASH_MALL_LIST));
  const auto group = Child(TAB_GROUP);
  for (size_t tab = 0; tab < TAB_NAMES.size(); ++tab) {
    const auto toggle = group->Child<Toggle>(TAB_NAMES[tab]);
    // Switched off silently, before the handler is added, so that setting up the tabs does not
    // enter one. It also makes switching the first tab on below a real change.
    toggle->SetIsOnWithoutNotify(false);
    // Both toggles of a change report, the one switched off first, so the tab switched on is entered last.
    toggle->OnValueChanged.Add(this, [this, tab](bool) { ChangeState(static_cast<TAB_TYPE>(tab)); });
    _toggleTextArray.at(tab) = toggle->Label();
  }
  _monthlyBuyCount->SetPlainText(std::to_string(GetMonthlyBuyCount()));
  group->Child<Toggle>(TAB_NAMES[0])->SetIsOn(true);
  // Entered directly too, so the first tab shows whether or not the toggle reported its change.
  // Entering it twice only hides and shows its object again.
  ChangeState(TAB_TYPE::LeafletMall_Toggle);
  Container = Child(CONTAINER);
  // Started last, when both states exist and the first tab is showing.
  for (const auto& state : _shopStateArray) state->Start();
}

void ShopPage::OnDestroy() {
  for (const auto& state : _shopStateArray) {
    // The states are null until Init has run, and a page can be destroyed before that.
    if (state) state->OnDestroy();
  }
}

// Both toggles report a change. Going from leaflet to cash, the leaflet toggle reports first, and
// its tab is left and entered again; then the cash toggle leaves leaflet and enters cash.
void ShopPage::ChangeState(TAB_TYPE tabType) {
  if (_curState) _curState->Exit();
  _curState = &GetStateArray(tabType);
  _curState->Enter();
}

LeafletMallState& ShopPage::LeafletMall() {
  // The cast holds because Init puts a LeafletMallState in the first place. Before Init there is
  // no state to refer to.
  return static_cast<LeafletMallState&>(GetStateArray(TAB_TYPE::LeafletMall_Toggle));
}

CashMallState& ShopPage::CashMall() { return static_cast<CashMallState&>(GetStateArray(TAB_TYPE::CashMall_Toggle)); }

void ShopPage::UpdateMonthlyCountText() { _monthlyBuyCount->SetPlainText(Format("X {0}", GetMonthlyBuyCount())); }

uint32_t ShopPage::GetMonthlyBuyCount() { return MonthlyBuyCount(); }

// A further notice even over one that is open already. The shared settings are reset first: left as they stood,
// the last notice's buttons and callbacks came back on this one.
void ShopPage::MonthlyBuyClick() {
  auto& param = UINoticePopUp::Param();
  param.InitNotice();
  param.Message = MONTHLY_BUY_COUNT_ERROR;
  ShowPopup<UINoticePopUp>(param, true);
}

}  // namespace Trovi
