#include "ar_hunt/effects/effect_base.h"

#include <algorithm>

#include "ar_hunt/effects/effect_manager.h"
#include "ar_hunt/timeline/ani_event_process.h"
#include "engine/base/per_run.h"
#include "engine/world/animator.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"

namespace Trovi {

void EffectBase::Play(const EffectParamBase* /*param*/) {
  _start = true;
  Object()->SetActive(true);
}

void EffectBase::Stop() {
  _start = false;
  Object()->SetActive(false);
  // An effect kept past its scene's pool has no pool to go back to; asking the gone one would throw.
  if (const Ref<EffectManager> manager = EffectManager::Instance()) manager->AddParticle(this);
}

void EffectBase::OnDestroy() {
  if (const Ref<EffectManager> manager = EffectManager::Instance()) manager->Forget(this);
}

ParticlePullSystem::ParticlePullSystemParam& ParticlePullSystem::Param() { return PerRun<ParticlePullSystemParam>(); }

// The subtree's lists begin with the object itself.
void ParticlePullSystem::Awake() {
  _particleList = Object()->GetComponentsInChildren<ParticleSystem>(true);
  for (const Ref<ParticleSystem>& particles : _particleList) {
    _loop = _loop || particles->Loops();
    particles->Stop();
  }
  _effectAnimList = Object()->GetComponentsInChildren<Animator>(false);
  for (const Ref<Animator>& animator : _effectAnimList) animator->SetEnabled(false);
  _rendererList = Object()->GetComponentsInChildren<Renderer>(false);
  const std::vector<Ref<AniEventProcess>> processes = Object()->GetComponentsInChildren<AniEventProcess>(false);
  _aniEventProcess = processes.empty() ? nullptr : processes.front();
  if (_aniEventProcess) {
    if (auto* custom = _aniEventProcess->GetCustomProcess()) {
      custom->OnCustomEvent = {this, &ParticlePullSystem::CustomAnimEventCallBack};
    }
  }
}

// A part that a caller destroyed under the effect is gone from it, rather than throw as the effect plays or stops.
void ParticlePullSystem::DropDestroyedParts() {
  const auto gone = [](const auto& part) { return !part; };
  std::erase_if(_particleList, gone);
  std::erase_if(_effectAnimList, gone);
  std::erase_if(_rendererList, gone);
}

void ParticlePullSystem::Play(const EffectParamBase* param) {
  EffectBase::Play(param);
  const auto* own = dynamic_cast<const ParticlePullSystemParam*>(param);
  if (!own) return;
  DropDestroyedParts();
  _animEnd = false;
  for (const Ref<ParticleSystem>& particles : _particleList) {
    particles->Stop();
    particles->Play();
  }
  for (const Ref<Animator>& animator : _effectAnimList) {
    animator->SetEnabled(true);
    animator->Rebind();
  }
  for (const Ref<Renderer>& renderer : _rendererList) renderer->SetSortingOrder(own->SortingOrder);
}

void ParticlePullSystem::Update() {
  if (!_start || _loop) return;
  // A particle system destroyed under the effect is dead, not an error.
  const bool alive =
      std::ranges::any_of(_particleList, [](const Ref<ParticleSystem>& each) { return each && each->IsAlive(); });
  if (alive) return;
  if (!_aniEventProcess || _animEnd) Stop();
}

void ParticlePullSystem::Stop() {
  EffectBase::Stop();
  DropDestroyedParts();
  for (const Ref<ParticleSystem>& particles : _particleList) particles->Stop();
  for (const Ref<Animator>& animator : _effectAnimList) animator->SetEnabled(false);
}

void ParticlePullSystem::CustomAnimEventCallBack(const std::vector<std::string>& paramArray) {
  if (paramArray.size() > 1 && paramArray[1] == "end") _animEnd = true;
}

// The rim is the figure's flash: lit when the rim's lower bound is 0, dark when it is 1. Our figures are drawn by
// their own material, with no per-renderer property block, so the rim goes to the figure's flash properties.
void EdgeFlashEffect::SetRim(float rimMin) {
  Object()->Set("flashColor", flashColor.ToArgb());
  Object()->Set("flash", 1 - rimMin);
}

void EdgeFlashEffect::Flash() { StartRoutine(FlashRoutine()); }

Routine EdgeFlashEffect::FlashRoutine() {
  if (flashCount < 0) flashCount = DefaultFlashCount;
  for (int i = 0; i < flashCount; ++i) {
    SetRim(0);
    co_await Seconds(interval);
    SetRim(1);
    co_await Seconds(interval);
  }
  co_await NextFrame();
}

}  // namespace Trovi
