#pragma once

#include <array>
#include <memory>

#include "engine/base/per_run.h"
#include "main/shell/main_scene_page_base.h"
#include "shop/coupons/coupon_tabs.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

// The coupon page: the coupon book's collection and the member's own coupons, two tabs over one list, under the
// coupon chances left and a button that sells more.
class UICouponPage final : public MainScenePageBase {
 public:
  static constexpr char COUPON_COUNT_TEXT[] = "AvailableQuantity_Text";
  static constexpr char COUPON_PLUS_BUTTON[] = "CouponPlus_Btn";
  static constexpr char COUPON_COLLECTION_TOGGLE[] = "CouponCollection_Toggle";
  static constexpr char COUPON_INVENTORY_TOGGLE[] = "CouponInventory_Toggle";
  static constexpr char COUPON_EMPTY_TEXT[] = "CouponEmptyText";

  enum class ScrollerType { None, CouponCollection, CouponInventory, Max };

  // Set before showing the page to open it on the member's own coupons; the next Enter takes it.
  static bool& ShowCouponInventory() {
    struct Flag {
      bool value = false;
    };
    return PerRun<Flag>().value;
  }

  // The page that the main scene made; null outside it. Nothing in the app shows it: the main scene's coupon tab
  // opens the community instead.
  static Ref<UICouponPage> OfMainScene();
  // Shows it over the main scene's pages, on my coupons or on the collection.
  static Ref<UICouponPage> Open(bool inventory);
  // Turns the main pages' coupon tab on and asks for the page, on my coupons or on the collection. The tab leads to the
  // community page, once, so the choice waits for the page's next entry.
  static void ChooseCouponTab(bool inventory);

  void Enter() override;
  void ChangeScrollerType(ScrollerType scrollerType);
  void ChangeScroller(bool value, ScrollerType scrollerType);
  // The event status's chances, after each of its answers and each purchase.
  void UpdateEvent();
  void UpdateAvailableQuantity();
  void ShowPlusButtonMessage();

  ScrollerType CurrentScroller() const { return _curScroller; }
  Ref<SceneObject> CouponEmptyText() const { return _couponEmptyText; }
  CouponCollection& Collection();
  CouponInventory& Inventory();

 protected:
  void Awake() override;

 private:
  CouponScrollerBase* Tab(ScrollerType type) const;

  Ref<Toggle> _couponCollectionToggle;
  Ref<Toggle> _couponInventoryToggle;
  Ref<Text> _availableQuantityText;
  Ref<SceneObject> _couponEmptyText;
  ScrollerType _curScroller = ScrollerType::None;
  // By ScrollerType: none at None, then the collection and my coupons.
  std::array<std::unique_ptr<CouponScrollerBase>, static_cast<size_t>(ScrollerType::Max)> couponScrollerArray;
  bool _tutorialOffered = false;
};

}  // namespace Trovi
