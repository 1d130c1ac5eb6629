#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace engine {
class SceneObject;
}

namespace Trovi {

class NormalState;

// What the bar-based main scene's screens ask of its collect page, in one place. Each answers "not there" while the
// scene carries no collect page.

// The page shows its live map, the normal state, now.
bool CollectMapShowing();
// The player's own pin on that map; null when there is none.
Ref<SceneObject> CollectOwnerPin();
// The page's normal sub-state, the one that holds the map; null when there is none.
Ref<NormalState> CollectNormalState();
// Lets the map's pins show, those made and those still to come, as after a guided tutorial.
void ShowAllCollectPins();
// Shows or hides the map and its pins, as the pages over it need.
void SetCollectMapVisible(bool visible);

}  // namespace Trovi
