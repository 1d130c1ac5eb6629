#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Static helpers for components.
namespace MonoExtension {

// Once started on a component, waits that long in game time and calls onDelayEnds.
Routine DelayRoutine(Ref<Component> obj, double time, Action onDelayEnds);

}  // namespace MonoExtension

// Hides its object once its particle system has played, counted in real time from the object's creation.
class SelfInactive final : public Component {
  void Awake() override;
  void Update() override;

  float _timer = 0;
  float _particleDuration = 0;
};

// Destroys its object `delay` seconds after it starts.
class SelfDestroyTrovi final : public Component {
 public:
  float delay = 0;

 private:
  void Awake() override { delay = Object()->Get("delay").AsFloat(delay); }
  void Start() override;
};

// Destroys its object f_destroyTime seconds after it starts.
class AutoDestroy_Quarno final : public Component {
 public:
  float f_destroyTime = 3;

 private:
  void Awake() override { f_destroyTime = Object()->Get("f_destroyTime").AsFloat(f_destroyTime); }
  void Start() override;
};

}  // namespace Trovi
