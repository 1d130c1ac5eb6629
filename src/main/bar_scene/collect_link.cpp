#include "main/bar_scene/collect_link.h"

#include "engine/scene/scene_object.h"

namespace Trovi {

bool CollectMapShowing() { return false; }

Ref<SceneObject> CollectOwnerPin() { return nullptr; }

bool CollectHasBossEventList() { return false; }

void ShowAllCollectPins() {}

}  // namespace Trovi
