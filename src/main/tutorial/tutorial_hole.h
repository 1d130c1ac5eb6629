#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A window in a tutorial step's dimming. Its glow frame and the arrow's place are anchored to it, and so follow.
class TutorialHole final : public Component {
 public:
  // Exactly over that 2D object, on whichever canvas it is, and kept there while the object moves: fitted only once,
  // the window would stay where a popup or a list still sliding in had carried the object, off what the player is to
  // press.
  void FitTo(Ref<SceneObject> target);

 private:
  void LateUpdate() override;
  void Fit(const Rect& wanted);

  Ref<SceneObject> _target;
  std::optional<Rect> _fitted;
};

}  // namespace Trovi
