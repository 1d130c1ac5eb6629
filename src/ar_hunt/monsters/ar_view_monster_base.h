#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Trovi {

class AniEventDataComponent;

// The monster of a hunt: its HP, and its reactions to damage and to the catch.
class ARViewMonsterBase : public Component {
 public:
  void InitHp(int value) { MaxHp = _hp = value; }
  // The only way the HP changes. It may go below 0; at 0 or below the monster is caught.
  void TakeDamage(int damage);
  int Hp() const { return _hp; }
  virtual void SetCatchEffect() {}
  virtual void TakeDamageEffect() {}
  virtual void Show() { SetActive(true); }
  Ref<Animator> Anim() const { return _anim; }
  Ref<AniEventDataComponent> Timeline() const { return _aniEventDataComponent; }

  int MaxHp = 0;

 protected:
  void Awake() override;
  // Installs the model's own clips over the shared controller's placeholders, by exact or lower-case name.
  void InitAnimationClip(std::span<const char* const> clipNames, std::span<const char* const> placeholders);
  void LoadTimeline(const std::string& modelName);

  int _hp = 0;
  Ref<Collider> boxCollider;
  Ref<Animator> _anim;
  bool _overrideController = false;  // the shared controller is installed on the animator
  Ref<AniEventDataComponent> _aniEventDataComponent;
};

}  // namespace Trovi
