#include "main/bar_scene/collect_link.h"

#include "engine/scene/scene_object.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/pins/map_character_pin.h"

namespace Trovi {
namespace {

NormalState* ShownNormalState() {
  const auto page = CollectPage::Instance();
  return page ? page->GetNormalState() : nullptr;
}

}  // namespace

bool CollectMapShowing() {
  const auto page = CollectPage::Instance();
  return page && page->Object()->ActiveInHierarchy() &&
         page->CurSubStateType() == CollectPage::COLLECT_SUB_STATE::NORMAL_STATE;
}

Ref<SceneObject> CollectOwnerPin() {
  const auto* normal = ShownNormalState();
  const auto pin = normal ? normal->OwnerPin() : nullptr;
  return pin ? pin->Object() : nullptr;
}

bool CollectHasBossEventList() {
  const auto* normal = ShownNormalState();
  return normal && normal->bossEventListData().has_value();
}

void ShowAllCollectPins() {
  auto* normal = ShownNormalState();
  if (!normal) return;
  normal->SetPinVisible();
  // On the page, which owns the state that the routine walks.
  CollectPage::Instance()->StartRoutine(normal->ShowAllPinListCo());
}

void SetCollectMapVisible(bool visible) {
  if (auto* normal = ShownNormalState()) normal->MapEnable(visible);
}

}  // namespace Trovi
