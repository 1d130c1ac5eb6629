#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "main/shell/main_scene_page_base.h"
#include "shop/mall/mall_tabs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// One row of the leaflet-mall tab: three category buttons, each opening that category's coupon list.
class UILeafletMallCategoryCell final : public UIBase {
 public:
  static constexpr int ITEM_COUNT = 3;
  static constexpr const char* ITEM = "Item_";

  // One of the row's three buttons and the category it opens.
  class CategoryData : public Tracked {
   public:
    explicit CategoryData(Ref<SceneObject> item);
    // kNoCategory hides the item, and it ignores taps.
    void SetData(uint64_t type);
    void ClickItem();
    uint64_t CurType() const { return _curType; }

   private:
    Ref<SceneObject> _gameObject;
    Ref<Image> _categoryImg;
    Ref<Text> _categoryText;
    uint64_t _curType = kNoCategory;
  };

  void Awake() override;
  void SetData(const std::array<uint64_t, ITEM_COUNT>& types);
  uint64_t TypeAt(int item) const { return _categoryDataArray.at(static_cast<size_t>(item))->CurType(); }

 private:
  std::array<std::unique_ptr<CategoryData>, ITEM_COUNT> _categoryDataArray;
};

// The cash-mall row: two product slots side by side; a slot without a product is hidden.
class UICashMallCell final : public UIBase {
 public:
  static constexpr const char* CELL_NAME = "Cell_";
  static constexpr int CELL_CNT = 2;

  struct CellStringData {
    std::string Icon;
    std::string Name;
    std::string Desc;
    std::string Price;
  };

  // One product slot; its buy button opens the battery purchase prompt.
  class CellData {
   public:
    static constexpr const char* ICON_IMG = "Icon_Img";
    static constexpr const char* TITLE_TEXT = "Title_Text";
    static constexpr const char* PRICE_TEXT = "Price_Text";
    static constexpr const char* BUY_BTN = "Buy_Btn";
    static constexpr const char* DESC_BACK_IMG = "DescBack_Img";

    CellData() = default;
    explicit CellData(Ref<SceneObject> slot);
    // An empty record hides the slot; the icon stays as the layout has it.
    void Show(const std::optional<CellStringData>& data);
    static void BuyClick();

   private:
    Ref<SceneObject> _cellObject;
    Ref<SceneObject> _icon;
    Ref<Text> _name;
    Ref<Text> _desc;
    Ref<Text> _price;
  };

  void Awake() override;
  // At most CELL_CNT records; a slot past them or with no record is hidden.
  void SetData(const std::vector<std::optional<CellStringData>>& cellStringDataArray);
  static void BuyClick() { CellData::BuyClick(); }

 private:
  std::array<CellData, CELL_CNT> _cellDataArray;
};

// A tab of the shop: it owns one object of the page and is the source of the list on it.
class ShopPageStateBase : public Tracked, public ListSource {
 public:
  ShopPageStateBase(Ref<SceneObject> ownerObject, const std::string& cellPath);
  virtual ~ShopPageStateBase() = default;

  virtual void OnDestroy() {}
  virtual void Start() {}
  virtual void Enter() { _ownerObject->SetActive(true); }
  virtual void Exit() { _ownerObject->SetActive(false); }

  const Ref<RecyclingList>& Scroller() const { return _scroller; }

 protected:
  int GetNumberOfCells(RecyclingList& /*list*/) override { return 0; }
  float GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) override { return _cellViewHeight; }

  Ref<SceneObject> _ownerObject;
  Ref<RecyclingList> _scroller;
  std::string _cellView;
  float _cellViewHeight = 0;
};

// The leaflet-mall tab: the mall's categories, three to a row, numbered from 1.
class LeafletMallState final : public ShopPageStateBase {
 public:
  explicit LeafletMallState(Ref<SceneObject> ownerObject);

  // Raised during the main tutorial with the category list once it starts laying out its rows: the tutorial waits
  // for it to settle before it points at one of them. It carries the list, not a content rectangle and an axis: a
  // recycling list has no content of its own that moves as it scrolls.
  static Event<void(Ref<RecyclingList>)>& WaitSetCellDataCallback();

  void Start() override;

 private:
  int GetNumberOfCells(RecyclingList& list) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  int _cellCount = 0;
};

// The cash-mall tab: the day's next battery pack, or the day's limit.
class CashMallState final : public ShopPageStateBase {
 public:
  explicit CashMallState(Ref<SceneObject> ownerObject);

  void OnDestroy() override { _battery.End(); }
  void UpdateBatteryCountMsg(uint32_t batteryCount);

 private:
  int GetNumberOfCells(RecyclingList& /*list*/) override { return 1; }
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  Subscription _battery;
};

// The bar-based main scene's shop page: two tabs, the leaflet mall and the cash mall, under how many coupons the member
// may still buy this month.
class ShopPage final : public MainScenePageBase {
 public:
  enum class TAB_TYPE { LeafletMall_Toggle, CashMall_Toggle, Max_Type };

  static constexpr const char* TAB_GROUP = "Tab_Group";
  static constexpr const char* LEAFLET_MALL_LIST = "LeafletMallList";
  static constexpr const char* CASH_MALL_LIST = "CashMallList";
  static constexpr const char* CONTAINER = "Container";
  static constexpr const char* MONTHLY_BUY_COUNT_BG = "MonthlyBuyCount_BG";
  static constexpr const char* MONTHLY_BUY_COUNT_ERROR =
      "월간 구매횟수 증가 방법은 VIP 등급업 시 증가시킬 수 있습니다.";
  static constexpr std::array<const char*, 2> TAB_NAMES{"LeafletMall_Toggle", "CashMall_Toggle"};

  static constexpr const char* TEMPLATE = "MallTabs_Page";

  void OnDestroy() override;
  void Init() override;

  // Leaves the current tab and enters the given one, the same one included.
  void ChangeState(TAB_TYPE tabType);
  ShopPageStateBase& GetStateArray(TAB_TYPE tabType) { return *_shopStateArray.at(static_cast<size_t>(tabType)); }
  ShopPageStateBase* CurState() const { return _curState; }
  LeafletMallState& LeafletMall();
  CashMallState& CashMall();

  void UpdateMonthlyCountText();
  static uint32_t GetMonthlyBuyCount();
  static void MonthlyBuyClick();

  Ref<SceneObject> Container;

 private:
  std::array<std::unique_ptr<ShopPageStateBase>, 2> _shopStateArray;
  ShopPageStateBase* _curState = nullptr;
  std::array<std::string, 2> _toggleTextArray;
  Ref<Text> _monthlyBuyCount;
  Subscription _life;
};

}  // namespace Trovi
