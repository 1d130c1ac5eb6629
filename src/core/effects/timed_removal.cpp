#include "core/effects/timed_removal.h"

#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/world/particle_system.h"

namespace Trovi {

Routine MonoExtension::DelayRoutine(Ref<Component>, double time, Action onDelayEnds) {
  co_await Seconds(time);
  if (onDelayEnds) onDelayEnds();
}

void SelfInactive::Awake() {
  const auto particles = Object()->GetComponent<ParticleSystem>();
  // Without a particle system the duration was read through nothing, a crash; such an object hides at once.
  _particleDuration = (particles ? particles->Duration() : 0) - 0.05f;
}

// The timer is never reset: shown again, the object hides at the next frame.
void SelfInactive::Update() {
  _timer += static_cast<float>(Time::UnscaledDelta());
  if (_timer >= _particleDuration) Object()->SetActive(false);
}

void SelfDestroyTrovi::Start() {
  StartRoutine(MonoExtension::DelayRoutine(this, delay, {this, [this] { Object()->Destroy(); }}));
}

// A tween, not a routine: the engine destroys the object after the time even if it has been hidden meanwhile.
void AutoDestroy_Quarno::Start() {
  Tween::Run(this, f_destroyTime, nullptr).OnComplete({this, [this] { Object()->Destroy(); }});
}

}  // namespace Trovi
