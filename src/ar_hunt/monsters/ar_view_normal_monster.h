#pragma once

#include <array>
#include <memory>

#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "engine/base/enum_name.h"

namespace Trovi {

class MonsterAnimStateBase;

// The monster of a normal hunt, with its idle, hit, die, win and spawn states.
class ARViewNormalMonster final : public ARViewMonsterBase {
 public:
  enum class AnimationState { Idle, Hit, Die, Win, Spawn, Max };
  // The model's own clips and the animator's triggers, and the shared controller's placeholders that they replace,
  // value for value. A spawn clip has no placeholder.
  enum class OverrideAnimationClipName { Idle, Hit, Die, Win, Spawn, Max };
  BOOST_DESCRIBE_NESTED_ENUM(OverrideAnimationClipName, Idle, Hit, Die, Win, Spawn)
  enum class EmptyAnimationClipName { EmptyIdle, EmptyHit, EmptyDie, EmptyWin };
  BOOST_DESCRIBE_NESTED_ENUM(EmptyAnimationClipName, EmptyIdle, EmptyHit, EmptyDie, EmptyWin)
  static constexpr const char* TUTORIAL_GUIDE_PANEL = "TutorialGuidePanel";

  ARViewNormalMonster();
  ~ARViewNormalMonster() override;

  void Init(uint64_t serialNo);
  void ChangeState(AnimationState state);
  AnimationState CurState() const { return _curState; }
  void SetTutorialGuide(bool visible);
  void SetCatchEffect() override;
  void TakeDamageEffect() override;

 private:
  void Awake() override;
  void Update() override;

  MonsterAnimStateBase& Current() const { return *monsterAnimStateArray[static_cast<size_t>(_curState)]; }

  std::array<std::unique_ptr<MonsterAnimStateBase>, 5> monsterAnimStateArray;
  AnimationState _curState = AnimationState::Idle;
  Ref<SceneObject> _tutorialGuide;
};

}  // namespace Trovi
