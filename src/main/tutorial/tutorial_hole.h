#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A window in a tutorial step's dimming. Its glow frame and the arrow's place are anchored to it, and so follow.
class TutorialHole final : public Component {
 public:
  // Exactly over that 2D object, on whichever canvas it is.
  void FitTo(Ref<SceneObject> target);
};

}  // namespace Trovi
