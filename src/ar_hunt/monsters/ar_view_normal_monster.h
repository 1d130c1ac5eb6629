#pragma once

#include <array>
#include <memory>

#include "ar_hunt/monsters/ar_view_monster_base.h"

namespace Trovi {

class MonsterAnimStateBase;

// The monster of a normal hunt, with its idle, hit, die, win and spawn states.
class ARViewNormalMonster final : public ARViewMonsterBase {
 public:
  enum class AnimationState { Idle, Hit, Die, Win, Spawn, Max };
  static constexpr const char* TUTORIAL_GUIDE_PANEL = "TutorialGuidePanel";
  static constexpr const char* kController = "animation/Monster/MonsterOverideController";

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

  std::array<std::unique_ptr<MonsterAnimStateBase>, 5> _monsterAnimStateArray;
  AnimationState _curState = AnimationState::Idle;
  bool _stateEntered = false;
  Ref<SceneObject> _tutorialGuide;
};

}  // namespace Trovi
