#pragma once

#include <cstdint>
#include <string>

#include "ar_hunt/monsters/ar_view_boss_monster.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Trovi {

class AniEventBase;
class EdgeFlashEffect;

// One of the boss's animation states: which clip's timeline entries it plays, and what their events do. A model
// without an animator leaves `_anim` null; the states then skip the animator instead of throwing out of the fight.
class ARBossMonsterBaseState : public Tracked {
 public:
  ARBossMonsterBaseState(ARViewBossMonster& bossMonster, Ref<Animator> anim,
                         Ref<AniEventDataComponent> aniEventDataComponent, std::string animName);
  virtual ~ARBossMonsterBaseState() = default;
  // Makes the clip's entries the timeline's pending ones and hands this state their events.
  virtual void Enter(const std::string& param);
  virtual void Exit() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // False ends the timeline's current pass.
  virtual bool OnAniEvent(const AniEventBase& aniEvent);

 protected:
  // The timeline follows the animator's time while it shows one of these states.
  void Follow(std::initializer_list<std::string_view> states);

  Ref<Animator> _anim;
  Ref<AniEventDataComponent> _aniEventDataComponent;
  std::string _aniName;
  ARViewBossMonster& _bossMonster;
};

class ARBossMonsterIdleState final : public ARBossMonsterBaseState {
 public:
  static constexpr int IDLE_CNT = 2;
  static constexpr char IDLE[] = "Idle_";
  using ARBossMonsterBaseState::ARBossMonsterBaseState;
  void Enter(const std::string& param) override;
  void Update() override;
  bool OnAniEvent(const AniEventBase& aniEvent) override;

 private:
  float _deltaTime = 0;
};

class ARBossMonsterAttackState final : public ARBossMonsterBaseState {
 public:
  static constexpr char ATTACK[] = "Attack_";
  using StartNode = void(Ref<SceneObject> dummy);
  using EndAttack = void();
  static Event<StartNode>& StartNodeEvent();
  static Event<EndAttack>& EndAttackEvent();

  using ARBossMonsterBaseState::ARBossMonsterBaseState;
  void Enter(const std::string& param) override;
  void Update() override;
  bool OnAniEvent(const AniEventBase& aniEvent) override;
};

class ARBossMonsterDamageState final : public ARBossMonsterBaseState {
 public:
  static constexpr char DAMAGE[] = "Damage";
  ARBossMonsterDamageState(ARViewBossMonster& bossMonster, Ref<Animator> anim,
                           Ref<AniEventDataComponent> aniEventDataComponent, std::string animName);
  void Enter(const std::string& param) override;
  void Update() override;
  bool OnAniEvent(const AniEventBase& aniEvent) override;

 private:
  Ref<EdgeFlashEffect> _edgeFlashEffect;
};

class ARBossMonsterEmotionState final : public ARBossMonsterBaseState {
 public:
  static constexpr char EMOTION[] = "Emotion_";
  using EndEmotionAnim = void();
  static Event<EndEmotionAnim>& EndEmotionAnimEvent();

  using ARBossMonsterBaseState::ARBossMonsterBaseState;
  void Enter(const std::string& param) override;
  void Update() override;
  bool OnAniEvent(const AniEventBase& aniEvent) override;

 private:
  uint8_t _phase = 2;
};

class ARBossMonsterEscapeState final : public ARBossMonsterBaseState {
 public:
  using ARBossMonsterBaseState::ARBossMonsterBaseState;
  void Enter(const std::string& param) override;
  void Update() override;
  bool OnAniEvent(const AniEventBase& aniEvent) override;

 private:
  bool isGameEnd = false;
};

}  // namespace Trovi
