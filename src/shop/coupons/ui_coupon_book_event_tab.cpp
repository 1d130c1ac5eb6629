/*
 * Builds a strip of tabs by cloning a template tab and naming each clone after its category; a
 * press on a tab just logs its name.
 */
#include "shop/coupons/ui_coupon_book_event_tab.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {

void UICouponBookEventTabButton::Awake() {
  UIBase::Awake();
  NameLabel = Child<Text>("NameLabel");
  GetComponent<Button>()->OnClick.Add(this, &UICouponBookEventTabButton::OnClick);
}

void UICouponBookEventTabButton::Init(const CouponCategoryInfo& categoryInfo) {
  NameLabel->SetPlainText(categoryInfo.CategoryName);
}

void UICouponBookEventTabButton::OnClick() { Log::Debug("coupon book event tab " + NameLabel->Value()); }

void UICouponBookEventTab::Awake() {
  UIBase::Awake();
  PrefabEventTabButton = Child(PREFAB);
  PrefabEventTabButton->Parent()->SetPosition({});
}

void UICouponBookEventTab::AddTabButton(const CouponCategoryInfo& categoryInfo) {
  const Ref<SceneObject> tab = PrefabEventTabButton->Clone(PrefabEventTabButton->Parent());
  // The clone is switched on because its template is hidden. This comes before Init, which writes
  // to the label that the tab's Awake looks up.
  tab->SetActive(true);
  const auto button = tab->GetComponent<UICouponBookEventTabButton>();
  button->Init(categoryInfo);
  EventTabButtonList.push_back(button);
}

}  // namespace Trovi
