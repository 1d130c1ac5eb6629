/*
 * Runs the coupon page and switches its one visible tab between the collection and the member's
 * coupons. Awake builds both tab objects and wires the toggles; Enter and the toggles then both go
 * through ChangeScrollerType, which leaves the old tab and enters the new one. Callers choose the
 * opening tab through a shared flag that the next Enter consumes. The chances figure is refreshed
 * from the event status, apart from tab changes.
 */
#include "shop/coupons/ui_coupon_page.h"

#include "core/config/main_tutorial_type.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/events/event_status_check_manager.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/tutorial/play_tutorial_manager.h"

namespace Trovi {

Ref<UICouponPage> UICouponPage::OfMainScene() {
  const auto pages = UIMainPageManager::Instance();
  if (!pages) return nullptr;
  const auto page = pages->PageArray()[static_cast<size_t>(UIMainPageManager::PAGE_TYPE::COUPON_TYPE)];
  return page ? page->GetComponent<UICouponPage>() : nullptr;
}

Ref<UICouponPage> UICouponPage::Open(bool inventory) {
  const auto page = OfMainScene();
  if (!page) return nullptr;
  // The flag must be set before Enter, which reads it to pick the tab.
  ShowCouponInventory() = inventory;
  page->Enter();
  return page;
}

void UICouponPage::ChooseCouponTab(bool inventory) {
  const auto pages = UIMainPageManager::Instance();
  if (pages) pages->ChangeToggle(UIMainPageManager::PAGE_TYPE::COUPON_TYPE);
  // Set even without a page manager, in which case the choice stays until some later Enter takes
  // it.
  ShowCouponInventory() = inventory;
  if (pages) pages->ChangePage(UIMainPageManager::PAGE_TYPE::COUPON_TYPE);
}

void UICouponPage::Awake() {
  MainScenePageBase::Awake();
  EventStatusCheckManager::Instance()->UpdateEventMsg.Add(this, &UICouponPage::UpdateEvent);
  _couponCollectionToggle = Child<Toggle>(COUPON_COLLECTION_TOGGLE);
  _couponInventoryToggle = Child<Toggle>(COUPON_INVENTORY_TOGGLE);
  _couponCollectionToggle->OnValueChanged.Add(this,
                                              [this](bool on) { ChangeScroller(on, ScrollerType::CouponCollection); });
  _couponInventoryToggle->OnValueChanged.Add(this,
                                             [this](bool on) { ChangeScroller(on, ScrollerType::CouponInventory); });
  _availableQuantityText = Child<Text>(COUPON_COUNT_TEXT);
  Child<Button>(COUPON_PLUS_BUTTON)->OnClick.Add(this, &UICouponPage::ShowPlusButtonMessage);
  _couponEmptyText = Child(COUPON_EMPTY_TEXT);
  // Both tabs must exist before the UpdateEvent call below, since Collection() dereferences its
  // slot without a check.
  couponScrollerArray[static_cast<size_t>(ScrollerType::CouponCollection)] =
      std::make_unique<CouponCollection>(Ref<UICouponPage>(this));
  couponScrollerArray[static_cast<size_t>(ScrollerType::CouponInventory)] =
      std::make_unique<CouponInventory>(Ref<UICouponPage>(this));
  // The chances known now: waiting for the next status answer would leave the template's figure up until then.
  UpdateEvent();
}

void UICouponPage::Enter() {
  MainScenePageBase::Enter();
  // Not as the page is enabled: the main scene makes it active and hides it again before the tips due are known.
  if (!std::exchange(_tutorialOffered, true)) ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Coupon);
  // Reading the flag also clears it, so an entry without a fresh choice opens the collection.
  const bool inventory = std::exchange(ShowCouponInventory(), false);
  ChangeScrollerType(inventory ? ScrollerType::CouponInventory : ScrollerType::CouponCollection);
  // The tab has already been changed above, so the toggles are only brought in line, without
  // running their handlers.
  _couponCollectionToggle->SetIsOnWithoutNotify(!inventory);
  _couponInventoryToggle->SetIsOnWithoutNotify(inventory);
}

// Gives null for None, whose slot 0 is never filled, and for Max, which is 3 and lies past the
// last slot.
CouponScrollerBase* UICouponPage::Tab(ScrollerType type) const {
  const auto slot = static_cast<size_t>(type);
  return slot < couponScrollerArray.size() ? couponScrollerArray[slot].get() : nullptr;
}

CouponCollection& UICouponPage::Collection() {
  return static_cast<CouponCollection&>(*Tab(ScrollerType::CouponCollection));
}

CouponInventory& UICouponPage::Inventory() {
  return static_cast<CouponInventory&>(*Tab(ScrollerType::CouponInventory));
}

void UICouponPage::ChangeScroller(bool value, ScrollerType scrollerType) {
  // Switching tabs can report one toggle going off as well as one going on; only the one going on
  // selects a tab.
  if (value) ChangeScrollerType(scrollerType);
}

void UICouponPage::ChangeScrollerType(ScrollerType scrollerType) {
  // Entering the page again on the tab it already shows neither leaves nor re-enters that tab.
  if (scrollerType == _curScroller) return;
  // The old tab leaves before the new one enters, as both use the same list. On the first change
  // the current type is None, so there is nothing to leave.
  if (CouponScrollerBase* current = Tab(_curScroller)) current->Exit();
  if (CouponScrollerBase* next = Tab(scrollerType)) next->Enter();
  // Updated last, so CurrentScroller() still names the previous tab while Exit and Enter run.
  _curScroller = scrollerType;
}

void UICouponPage::UpdateEvent() {
  Collection().UpdateAvailableQuantity();
  UpdateAvailableQuantity();
}

void UICouponPage::UpdateAvailableQuantity() {
  // There is no status before its first answer: the figure reads 0 until it comes, rather than reading through null.
  const auto* status = EventStatusCheckManager::Instance()->StatusData();
  _availableQuantityText->SetPlainText(Format("{0}", status ? status->basketball_available_quantity : 0));
}

void UICouponPage::ShowPlusButtonMessage() { EventStatusCheckManager::Instance()->OfferBasketballChances(); }

}  // namespace Trovi
