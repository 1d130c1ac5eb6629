#include "social/pages/older_page.h"

#include <algorithm>

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "feed/spread/ui_spread_page.h"
#include "main/shell/ui_main_page_manager.h"

namespace Quarno {

// Where no feed page is placed, the shell's page parent holds the page, so that it still has a parent to cover.
Ref<SceneObject> MainPageLayer() {
  if (const auto feed = Trovi::UISpreadPage::Instance(); feed && feed->Object()->Parent()) {
    return feed->Object()->Parent();
  }
  if (const auto shell = Trovi::UIMainPageManager::Instance(); shell && shell->PageParent) return shell->PageParent;
  return nullptr;
}

bool PointerIsOn(const Ref<SceneObject>& button) {
  if (!button) return false;
  const Ref<SceneObject> touched = PointerEvents::ObjectAt(Input::Primary().position);
  return touched && touched->IsInside(button.Get());
}

void RaiseInMainLayer(const Ref<Canvas>& canvas) {
  if (!canvas) return;
  const auto popups = Trovi::UIPopupManager::Instance();
  int highest = 0;
  for (const auto& other : SceneObject::FindAllAnywhere<Canvas>()) {
    if (other == canvas || !other->Object()->ActiveInHierarchy()) continue;
    if (popups && other->Object()->IsInside(popups->Object().Get())) continue;
    highest = std::max(highest, other->SortingOrder());
  }
  canvas->SetSortingOrder(std::min(highest + 1, Trovi::UIPopupManager::START_SORT_ORDER));
}

void PlaceOlderPage(SceneObject& page, Ref<SceneObject> parent) {
  page.SetParent(std::move(parent));
  page.SetLocalPosition(Vector3{});
  page.SetLocalScale(1);
  page.SetAsLastSibling();
}

// No camera is given the page's canvas: the desktop draws every canvas in its one window, ordered by sorting order.
void UIPopupBase::SetInitInstance(POPUP_PROP popupProp) {
  e_popupProp = popupProp;
  canvas = GetComponent<Canvas>();
  Ref<SceneObject> parent;
  if (popupProp == POPUP_PROP::IN_POPUP_CANVAS) {
    if (const auto popups = Trovi::UIPopupManager::Instance()) parent = popups->Object();
  } else {
    parent = MainPageLayer();
  }
  PlaceOlderPage(*Object(), parent);
}

void UIPopupBase::LaunchPanel(bool b_show) {
  Object()->SetActive(b_show);
  b_showFlag = b_show;
  const auto backKeys = Trovi::PopupListManager::GetInstance();
  if (b_show) {
    backKeys->PushList(CloseEntry());
    return;
  }
  // Without its entry the page is being hidden from inside its own back-key entry, which the stack takes off before
  // running it: the top entry is then the panel's below, which must stay open.
  if (!backKeys->ContainCloseCallback(CloseEntry())) return;
  // Closes the top entry, which is this page's own while nothing was opened above it.
  backKeys->PopList(nullptr, false);
}

bool UIPopupBase::ClosePopupPanelFromPopupListManager(bool /*fromEscapeKey*/) {
  Object()->SetActive(false);
  return true;
}

void UIPopupBase::RaiseInPopupLayer() {
  Object()->SetAsLastSibling();
  if (canvas && e_popupProp == POPUP_PROP::IN_POPUP_CANVAS)
    Trovi::PopupListManager::GetInstance()->UpdateHighestDepth(canvas);
}

void UIPopupBase::OnDisable() {
  if (!OnHidePopup.HasListeners()) return;
  OnHidePopup();
  OnHidePopup.Clear();
}

}  // namespace Quarno
