#include "shop/mall/shop_page_states.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/battery/battery_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"
#include "shop/mall/category_panels.h"
#include "shop/mall/mall_tabs.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"

namespace Trovi {
namespace {

const std::string kCategoryCell = PathManager::UI_POPUP_PATH + "UILeafletMallCategoryCell/UILeafletMallCategoryCell";
const std::string kCashMallCell = PathManager::UI_POPUP_PATH + "UICashMallCell/UICashMallCell";

std::string Item(int item) { return "Item_" + std::to_string(item + 1); }

void ShowOffer(SceneObject& half, const UICashMallCell::CellStringData& offer) {
  half.SetActive(!offer.Name.empty());
  half.Child<Text>("Name_Text")->SetPlainText(offer.Name);
  half.Child<Text>("Desc_Text")->SetPlainText(offer.Desc);
  half.Child<Text>("Price_Text")->SetPlainText(offer.Price);
}

}  // namespace

void UILeafletMallCategoryCell::Awake() {
  for (int item = 0; item < ITEM_COUNT; ++item) {
    Child(Item(item))->Child<Button>("Item_Btn")->OnClick.Add(this, [this, item] { ClickItem(item); });
  }
}

// A category's name and icon stand at its own number in the name lists, as on the shop page.
void UILeafletMallCategoryCell::SetData(const std::array<uint64_t, ITEM_COUNT>& types) {
  _types = types;
  const auto& names = DataTableManager::LeafletMallCategoryNameArray;
  for (int item = 0; item < ITEM_COUNT; ++item) {
    const uint64_t type = types.at(static_cast<size_t>(item));
    const auto slot = Child(Item(item));
    const bool shown = type != kNoCategory && type < names.size();
    slot->SetActive(shown);
    if (!shown) continue;
    slot->Child<Text>("Item_Text")->SetPlainText(names[type]);
    slot->Child("Item_Img")->Set("icon", CategoryIcon(type));
  }
}

void UILeafletMallCategoryCell::ClickItem(int item) {
  const uint64_t type = _types.at(static_cast<size_t>(item));
  if (type == kNoCategory) return;
  ShowPopup<UILeafletMallCouponListPopUp>({.CategoryType = type});
}

void UICashMallCell::Awake() {
  for (const char* half : {"Left", "Right"}) {
    Child(half)->Child<Button>("Buy_Btn")->OnClick.Add([] {
      if (const auto battery = BatteryManager::Instance()) battery->BuyBattery();
    });
  }
}

void UICashMallCell::SetData(const std::array<CellStringData, 2>& offers) {
  ShowOffer(*Child("Left"), offers[0]);
  ShowOffer(*Child("Right"), offers[1]);
}

ShopPageStateBase::ShopPageStateBase(Ref<SceneObject> ownerObject, const std::string& cellPath)
    : _ownerObject(std::move(ownerObject)), _cellView(cellPath) {
  _ownerObject->SetActive(false);
  _scroller = _ownerObject->Child<RecyclingList>("Scroller");
  _cellViewHeight = RecyclingList::TemplateSize(_cellView).y;
}

LeafletMallState::LeafletMallState(Ref<SceneObject> ownerObject)
    : ShopPageStateBase(std::move(ownerObject), kCategoryCell) {
  _cellCount = LeafletMallRowCount(Rows<LeafletMallDataTable>().size());
  _scroller->SetSource(this);
}

int LeafletMallState::GetNumberOfCells(RecyclingList& /*list*/) { return _cellCount; }

Ref<Component> LeafletMallState::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UILeafletMallCategoryCell>(_cellView);
  cell->SetData(LeafletMallRow(dataIndex, [](uint64_t key) { return Row<LeafletMallDataTable>(key) != nullptr; }));
  return cell;
}

CashMallState::CashMallState(Ref<SceneObject> ownerObject) : ShopPageStateBase(std::move(ownerObject), kCashMallCell) {
  _scroller->SetSource(this);
  if (const auto battery = BatteryManager::Instance()) {
    _battery.Add(battery->UpdateBatteryCountMsg, this, &CashMallState::UpdateBatteryCountMsg);
  }
}

void CashMallState::UpdateBatteryCountMsg(uint32_t /*batteryCount*/) {
  _scroller->Reload();
  _scroller->JumpTo(0, {.view = 0, .cell = 0.01f});
}

Ref<Component> CashMallState::GetCellView(RecyclingList& list, int /*dataIndex*/) {
  const auto battery = BatteryManager::Instance();
  const auto bought = static_cast<uint64_t>(std::max(battery ? battery->Data().today_battery_buy_count : 0, 0));
  const BatteryOffer offer =
      NextBatteryOffer(bought, Rows<BatteryChargeDataTable>().size(), [](uint64_t n) -> std::optional<uint32_t> {
        const auto* row = Row<BatteryChargeDataTable>(n);
        return row ? std::optional<uint32_t>(row->money) : std::nullopt;
      });
  const auto cell = list.TakeCell<UICashMallCell>(_cellView);
  cell->SetData(
      {UICashMallCell::CellStringData{.Icon = "battery", .Name = offer.Name, .Desc = offer.Desc, .Price = offer.Price},
       UICashMallCell::CellStringData{}});
  return cell;
}

void UIShopTabsPopUp::Init() {
  _leafletMall = std::make_unique<LeafletMallState>(Child("LeafletMall"));
  _cashMall = std::make_unique<CashMallState>(Child("CashMall"));
  Child<Toggle>("LeafletMall_Tab")->OnValueChanged.Add(this, [this](bool on) {
    if (on) ChangeState(*_leafletMall);
  });
  Child<Toggle>("CashMall_Tab")->OnValueChanged.Add(this, [this](bool on) {
    if (on) ChangeState(*_cashMall);
  });
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIShopTabsPopUp::Close);
  ChangeState(*_leafletMall);
  _leafletMall->Start();
  _cashMall->Start();
}

void UIShopTabsPopUp::Show() { UIPopupBase::Show(); }

void UIShopTabsPopUp::ChangeState(ShopPageStateBase& state) {
  if (_curState == &state) return;
  if (_curState) _curState->Exit();
  _curState = &state;
  state.Enter();
}

}  // namespace Trovi
