#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace Trovi {

class AniEventProcess;

// Base of the records that say how to play an effect. Declared outside EffectBase, which names it too, so that the
// pool's header can declare it without this one.
struct EffectParamBase {
  virtual ~EffectParamBase() = default;
};

// What every pooled effect is: started by EffectManager::Play, and back in the pool once stopped.
class EffectBase : public Component {
 public:
  using EffectParamBase = Trovi::EffectParamBase;

  virtual void Play(const EffectParamBase* param);
  virtual void Stop();

  std::string PathName;
  bool IsStarted() const { return _start; }
  bool IsLoop() const { return _loop; }

 protected:
  void OnDestroy() override;

  bool _start = false;
  bool _loop = false;
};

// The usual effect: restarts every particle system, animator and renderer of its object, and goes back to the pool
// once no particle lives and, when it carries a timeline, the timeline has said "end".
class ParticlePullSystem final : public EffectBase {
 public:
  struct ParticlePullSystemParam : EffectParamBase {
    int SortingOrder = 0;
  };
  // Shared by every caller, which sets SortingOrder before it plays.
  static ParticlePullSystemParam& Param();

  void Play(const EffectParamBase* param) override;
  void Stop() override;
  void CustomAnimEventCallBack(const std::vector<std::string>& paramArray);

 protected:
  void Awake() override;

 private:
  void Update() override;
  void DropDestroyedParts();

  std::vector<Ref<ParticleSystem>> _particleList;
  std::vector<Ref<Animator>> _effectAnimList;
  std::vector<Ref<Renderer>> _rendererList;
  Ref<AniEventProcess> _aniEventProcess;
  bool _animEnd = false;
};

// Lights the rim of a model for a moment, a few times over, as it is hit.
class EdgeFlashEffect final : public Component {
 public:
  static constexpr int DefaultFlashCount = 3;

  void Flash();

  int flashCount = DefaultFlashCount;
  Color flashColor{1, 1, 1, 1};
  double interval = 1.0 / 60;

 private:
  Routine FlashRoutine();
  void SetRim(float rimMin);
};

}  // namespace Trovi
