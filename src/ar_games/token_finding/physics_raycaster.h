#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A world object that takes taps from the camera's raycaster, on a collider of its own or of an object below it.
class WorldTapTarget : public Component {
 public:
  virtual void OnPointerClick() = 0;
};

// On a camera: while enabled, a tap that meets a collider reaches the nearest tap target above it, a portal or the
// second game's book. Disabled, no world object can be tapped.
class PhysicsRaycaster final : public Component {
 public:
  // The world objects that a tap can reach, on the colliders' layer of this name.
  static constexpr char LAYER[] = "ARTouch";

 protected:
  void Update() override;
};

}  // namespace Trovi
