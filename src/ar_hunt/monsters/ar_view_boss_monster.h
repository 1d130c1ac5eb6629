#pragma once

#include <array>
#include <memory>
#include <string>

#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "engine/base/enum_name.h"

namespace Trovi {

class ARBossMonsterBaseState;

// The boss: attacks whose node-start moments put counter nodes at its hands, hits, emotions between phases, and the
// escape that ends the game.
class ARViewBossMonster final : public ARViewMonsterBase {
 public:
  enum class AnimationState { IDLE_STATE, ATTACK_STATE, DAMAGE_STATE, EMOTION_STATE, ESCAPE_STATE, MAX_STATE };
  // The model's own clips, and the shared controller's placeholders that they replace, value for value.
  enum class OverrideAnimationClipName {
    Idle_1,
    Idle_2,
    Damage,
    Escape,
    Win,
    Attack_1,
    Attack_2,
    Attack_3,
    Emotion_1,
    Emotion_2,
    Max
  };
  BOOST_DESCRIBE_NESTED_ENUM(OverrideAnimationClipName, Idle_1, Idle_2, Damage, Escape, Win, Attack_1, Attack_2,
                             Attack_3, Emotion_1, Emotion_2)
  enum class EmptyAnimationClipName {
    EmptyIdle_1,
    EmptyIdle_2,
    EmptyDamage,
    EmptyEscape,
    EmptyWin,
    EmptyAttack_1,
    EmptyAttack_2,
    EmptyAttack_3,
    EmptyEmotion_1,
    EmptyEmotion_2
  };
  BOOST_DESCRIBE_NESTED_ENUM(EmptyAnimationClipName, EmptyIdle_1, EmptyIdle_2, EmptyDamage, EmptyEscape, EmptyWin,
                             EmptyAttack_1, EmptyAttack_2, EmptyAttack_3, EmptyEmotion_1, EmptyEmotion_2)
  // The values of the animator's integer parameters "AttackState", "EmotionState" and "IdleState".
  enum class AttackState { Attack_1 = 1, Attack_2, Attack_3 };
  enum class EmotionState { Emotion_1 = 1, Emotion_2 };
  enum class IdleState { Idle_1 = 1, Idle_2 };
  enum class DUMMY_TYPE { R_HAND_TYPE, L_HAND_TYPE, MAX_TYPE };
  static constexpr std::array<const char*, 2> _dummyNameArray = {"RightSide", "LeftSide"};

  ARViewBossMonster();
  ~ARViewBossMonster() override;

  void Init(uint64_t monsterNo);
  void ChangeState(AnimationState state, const std::string& param);
  AnimationState StateType() const { return _stateType; }
  Ref<SceneObject> GetDummy(DUMMY_TYPE type) const;
  // Null when the name is not one of the two, compared exactly.
  Ref<SceneObject> GetDummy(const std::string& dummyName) const;
  // The normalised time of that animator state, or −1 while another is showing.
  float GetEmotionAniNormalizeTime() const;
  float GetDamageAniNormalizeTime() const;
  void SetCatchEffect() override;

  std::string MonsterName;

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  std::array<Ref<SceneObject>, 2> _dummyArray;
  std::array<std::unique_ptr<ARBossMonsterBaseState>, 5> _stateArray;
  ARBossMonsterBaseState* _curState = nullptr;
  AnimationState _stateType = AnimationState::IDLE_STATE;
};

}  // namespace Trovi
