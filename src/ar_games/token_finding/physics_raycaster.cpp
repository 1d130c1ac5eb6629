#include "ar_games/token_finding/physics_raycaster.h"

#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace Trovi {

// A tap that something of the screen takes is not the world's: a button or popup in front of a portal would open it
// too.
void PhysicsRaycaster::Update() {
  if (!Input::Primary().released || PointerEvents::ObjectAt(Input::Primary().position)) return;
  const Ref<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  const std::optional<RayHit> hit = Collider::Pick(camera->ScreenRay(Input::Primary().position), LAYER);
  if (!hit) return;
  if (const Ref<WorldTapTarget> target = hit->collider->Object()->GetComponentInParent<WorldTapTarget>()) {
    target->OnPointerClick();
  }
}

}  // namespace Trovi
