#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/prelude.h"

namespace Trovi {

class EffectBase;
struct EffectParamBase;

// The scene's pool of effects, played by name and recycled. A name is its template's resource path, or the name of a
// template that the manager warms up when the scene starts; either without regard to case.
class EffectManager final : public MonoSingleton<EffectManager> {
 public:
  // Each returns the effect's root, or null, having changed nothing, when there is no such effect.
  Ref<SceneObject> Play(std::string_view name, const EffectParamBase* param);
  Ref<SceneObject> Play(std::string_view name, Vector3 worldPos, const EffectParamBase* param);
  Ref<SceneObject> Play(std::string_view name, Vector3 worldPos, Vector3 normal, const EffectParamBase* param);
  Ref<SceneObject> Play(std::string_view name, Vector3 worldPos, Quaternion rotate, const EffectParamBase* param);
  void CacheEffect(std::string_view name);
  bool IsParticle(std::string_view name) const;
  void Clear();

  Ref<EffectBase> GetParticle(std::string_view name);
  // Takes an effect back; one already idle stays as it is.
  void AddParticle(Ref<EffectBase> particle);
  Ref<EffectBase> CreatePariclePullSystem(const std::string& path);
  // An effect that is being destroyed leaves the idle list, so that a caller that destroyed one it kept is never
  // handed the gone one again; a playing one stays in the play list until Clear.
  void Forget(const EffectBase* particle);

  size_t IdleCount(std::string_view name) const;
  size_t PlayingCount(std::string_view name) const;

 protected:
  void Awake() override;

 private:
  using Pool = std::map<std::string, std::vector<Ref<EffectBase>>, std::less<>>;

  // Template paths named on the manager, with commas between; each is made once as the scene starts.
  std::vector<std::string> CacheList;
  Pool _effectObjectList;
  Pool _playList;
};

}  // namespace Trovi
