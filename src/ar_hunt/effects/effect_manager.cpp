/*
 * Keeps effects in two maps under lower-cased names, one for idle and one for playing, so that a
 * stopped effect is used again before a new one is instantiated. Play takes an idle effect through
 * GetParticle, or has one made from its template, and lists it as playing. EffectBase::Stop hands
 * it back through AddParticle, which finds the right lists by the effect's PathName. That field
 * therefore has to hold the key the effect was handed out under for as long as it plays.
 */
#include "ar_hunt/effects/effect_manager.h"

#include <algorithm>

#include "ar_hunt/effects/effect_base.h"
#include "engine/base/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/template_lookup.h"

namespace Trovi {
namespace {

std::string KeyOf(std::string_view name) { return ToLower(name); }

// Looks a key up without adding it, which operator[] would do; an entry in the idle map is what
// IsParticle answers by.
template <class Pool>
std::vector<Ref<EffectBase>>* ListOf(Pool& pool, std::string_view key) {
  const auto found = pool.find(key);
  return found == pool.end() ? nullptr : &found->second;
}

// Drops the given effect and, in the same pass, references whose effect is already gone.
void Remove(std::vector<Ref<EffectBase>>& list, const EffectBase* particle) {
  std::erase_if(list, [&](const Ref<EffectBase>& each) { return !each || each.Get() == particle; });
}

}  // namespace

void EffectManager::Awake() {
  MonoSingleton<EffectManager>::Awake();
  for (const std::string& path : Split(Object()->Get("cacheList").AsString(), ',')) {
    if (!Trim(path).empty()) CacheList.push_back(Trim(path));
  }
  // Our scenes cannot hold template objects on the manager, so they list them by resource path, and a listed
  // template's key is its lower-cased path rather than its object's name; a play by the bare name still finds it.
  for (const std::string& path : CacheList) CacheEffect(path);
}

// Tries the path as a template first, then the warmed-up list, where the first match wins. A
// listed "Fx/Hit" answers to "fx/hit" and to "hit"; for an entry without a slash, rfind gives
// npos, npos + 1 wraps to 0, and the whole name is compared.
Ref<EffectBase> EffectManager::CreatePariclePullSystem(const std::string& path) {
  // The path comes lower-cased, and template files keep their capitals.
  std::string source = Resources::FindTemplate(path).value_or("");
  if (source.empty()) {
    const auto cached = std::ranges::find_if(CacheList, [&](const std::string& each) {
      const std::string key = KeyOf(each);
      return key == path || KeyOf(key.substr(key.rfind('/') + 1)) == path;
    });
    if (cached != CacheList.end()) source = *cached;
  }
  if (source.empty() || !Resources::HasTemplate(source)) return nullptr;
  const Ref<SceneObject> object = SceneObject::Instantiate(source);
  Ref<EffectBase> effect = object->GetComponent<EffectBase>();
  if (!effect) effect = object->AddComponent<ParticlePullSystem>();
  // The name asked for, not the template found: an effect made as "hit" and one made as "fx/hit"
  // are pooled apart, even from one template.
  effect->PathName = path;
  return effect;
}

Ref<EffectBase> EffectManager::GetParticle(std::string_view name) {
  const std::string key = KeyOf(name);
  Ref<EffectBase> particle;
  // A list that exists but is empty means that all effects of this name are out, so another is
  // made; the pool has no upper limit.
  if (std::vector<Ref<EffectBase>>* idle = ListOf(_effectObjectList, key)) {
    if (idle->empty()) {
      particle = CreatePariclePullSystem(key);
    } else {
      particle = idle->back();
      idle->pop_back();
      particle->PathName = key;
    }
  } else {
    particle = CreatePariclePullSystem(key);
    if (!particle) return nullptr;
    // Made only once the template has proved to exist, so an unknown name leaves no entry behind.
    _effectObjectList[key];
  }
  if (particle) _playList[key].push_back(particle);
  return particle;
}

void EffectManager::AddParticle(Ref<EffectBase> particle) {
  if (!particle) return;
  std::vector<Ref<EffectBase>>& idle = _effectObjectList[particle->PathName];
  // An effect stopped twice would be handed out twice.
  if (std::ranges::find(idle, particle) != idle.end()) return;
  // From here the effect can be handed out again, so it is also taken off its parent, switched off
  // and removed from the playing list.
  idle.push_back(particle);
  particle->Object()->SetParent(nullptr);
  particle->Object()->SetActive(false);
  if (std::vector<Ref<EffectBase>>* playing = ListOf(_playList, particle->PathName)) Remove(*playing, particle.Get());
}

void EffectManager::Forget(const EffectBase* particle) {
  for (auto& [key, list] : _effectObjectList) Remove(list, particle);
}

Ref<SceneObject> EffectManager::Play(std::string_view name, const EffectParamBase* param) {
  if (name.empty()) return nullptr;
  const Ref<EffectBase> particle = GetParticle(name);
  if (!particle) return nullptr;
  particle->Object()->SetActive(true);
  // A ParticlePullSystem restarts its particles and animators only for a ParticlePullSystemParam;
  // with null or another record it is merely switched on.
  particle->Play(param);
  // A recycled effect still stands where it last played. The overloads set their position after
  // this reset, and rotation is left to those that take one.
  particle->Object()->SetPosition({});
  return particle->Object();
}

Ref<SceneObject> EffectManager::Play(std::string_view name, Vector3 worldPos, const EffectParamBase* param) {
  const Ref<SceneObject> effect = Play(name, param);
  if (effect) effect->SetPosition(worldPos);
  return effect;
}

Ref<SceneObject> EffectManager::Play(std::string_view name, Vector3 worldPos, Vector3 normal,
                                     const EffectParamBase* param) {
  const Ref<SceneObject> effect = Play(name, worldPos, param);
  if (effect) effect->SetRotation(Quaternion::LookRotation(normal, Vector3::Up()));
  return effect;
}

Ref<SceneObject> EffectManager::Play(std::string_view name, Vector3 worldPos, Quaternion rotate,
                                     const EffectParamBase* param) {
  const Ref<SceneObject> effect = Play(name, worldPos, param);
  if (effect) effect->SetRotation(rotate);
  return effect;
}

// Each call makes one more idle instance, even if the name already has some; an unknown name
// changes nothing.
void EffectManager::CacheEffect(std::string_view name) {
  const std::string key = KeyOf(name);
  const Ref<EffectBase> particle = CreatePariclePullSystem(key);
  if (!particle) return;
  _effectObjectList[key];
  AddParticle(particle);
}

bool EffectManager::IsParticle(std::string_view name) const { return _effectObjectList.contains(KeyOf(name)); }

// CacheList is kept, so bare names can still be resolved and played afterwards, at the cost of a
// new instance.
void EffectManager::Clear() {
  // Forget is called from each destroyed effect; the maps are moved out first so that it finds nothing.
  Pool idle = std::move(_effectObjectList);
  Pool playing = std::move(_playList);
  _effectObjectList.clear();
  _playList.clear();
  for (Pool* pool : {&idle, &playing}) {
    for (auto& [key, list] : *pool) {
      for (const Ref<EffectBase>& each : list) {
        if (each) each->Object()->Destroy();
      }
    }
  }
}

size_t EffectManager::IdleCount(std::string_view name) const {
  const auto found = _effectObjectList.find(KeyOf(name));
  return found == _effectObjectList.end() ? 0 : std::ranges::count_if(found->second, [](const auto& e) { return e; });
}

// Counts live references only: an effect destroyed while playing can still have its empty
// reference in the list.
size_t EffectManager::PlayingCount(std::string_view name) const {
  const auto found = _playList.find(KeyOf(name));
  return found == _playList.end() ? 0 : std::ranges::count_if(found->second, [](const auto& e) { return e; });
}

}  // namespace Trovi
