#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// One row of the leaflet-mall tab: three category buttons, each opening that category's coupon list.
class UILeafletMallCategoryCell final : public UIBase {
 public:
  static constexpr int ITEM_COUNT = 3;

  void Awake() override;
  // A slot holding kNoCategory is hidden and ignores taps.
  void SetData(const std::array<uint64_t, ITEM_COUNT>& types);
  uint64_t TypeAt(int item) const { return _types.at(static_cast<size_t>(item)); }

 private:
  void ClickItem(int item);

  std::array<uint64_t, ITEM_COUNT> _types{};
};

// The cash-mall row: up to two offers side by side; an offer without a name leaves its half hidden.
class UICashMallCell final : public UIBase {
 public:
  struct CellStringData {
    std::string Icon;
    std::string Name;
    std::string Desc;
    std::string Price;
  };

  void Awake() override;
  void SetData(const std::array<CellStringData, 2>& offers);
};

// A tab of the shop: it owns one object of the page and is the source of the list on it.
class ShopPageStateBase : public Tracked, public ListSource {
 public:
  ShopPageStateBase(Ref<SceneObject> ownerObject, const std::string& cellPath);
  virtual ~ShopPageStateBase() = default;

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

 private:
  int GetNumberOfCells(RecyclingList& list) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  int _cellCount = 0;
};

// The cash-mall tab: the day's next battery pack, or the day's limit.
class CashMallState final : public ShopPageStateBase {
 public:
  explicit CashMallState(Ref<SceneObject> ownerObject);

  void UpdateBatteryCountMsg(uint32_t batteryCount);

 private:
  int GetNumberOfCells(RecyclingList& /*list*/) override { return 1; }
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  Subscription _battery;
};

// The shop's two tabs, the leaflet mall and the cash mall, over one page.
class UIShopTabsPopUp final : public UIPopupBase {
 public:
  void Init() override;
  void Show();

  LeafletMallState& LeafletMall() { return *_leafletMall; }
  CashMallState& CashMall() { return *_cashMall; }

 private:
  void ChangeState(ShopPageStateBase& state);

  std::unique_ptr<LeafletMallState> _leafletMall;
  std::unique_ptr<CashMallState> _cashMall;
  ShopPageStateBase* _curState = nullptr;
};

}  // namespace Trovi
