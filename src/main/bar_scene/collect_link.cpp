#include "main/bar_scene/collect_link.h"

#include "engine/scene/scene_object.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/pins/map_character_pin.h"

namespace Trovi {

Ref<NormalState> CollectNormalState() {
  const auto page = CollectPage::Instance();
  if (!page) return nullptr;
  const Ref<CollectPageStateBase> state =
      page->GetSubState(static_cast<int>(CollectPage::COLLECT_SUB_STATE::NORMAL_STATE));
  return state.As<NormalState>();
}

bool CollectMapShowing() {
  const auto page = CollectPage::Instance();
  return page && page->Object()->ActiveInHierarchy() &&
         page->CurSubStateType() == CollectPage::COLLECT_SUB_STATE::NORMAL_STATE;
}

Ref<SceneObject> CollectOwnerPin() {
  const auto normal = CollectNormalState();
  const auto pin = normal ? normal->OwnerPin() : nullptr;
  return pin ? pin->Object() : nullptr;
}

void ShowAllCollectPins() {
  const auto normal = CollectNormalState();
  if (!normal) return;
  normal->SetPinVisible();
  // On the page, which owns the state that the routine walks: on the tutorial manager's object it could outlive the
  // page and walk a state that is gone.
  CollectPage::Instance()->StartRoutine(normal->ShowAllPinListCo());
}

void SetCollectMapVisible(bool visible) {
  if (const auto normal = CollectNormalState()) normal->MapEnable(visible);
}

}  // namespace Trovi
