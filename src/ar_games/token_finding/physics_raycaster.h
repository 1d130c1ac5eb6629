#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// On a camera: while enabled, a tap that meets a collider reaches the nearest portal above it. Disabled, portals
// cannot be tapped.
class PhysicsRaycaster final : public Component {
 public:
  // The world objects that a tap can reach, on the colliders' layer of this name.
  static constexpr char LAYER[] = "ARTouch";

 protected:
  void Update() override;
};

}  // namespace Trovi
