#pragma once

#include <optional>

#include "ar_hunt/states/ar_view_state_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer_events.h"

namespace Trovi {

// Turning the phone until the monster's catch image meets the camera's frame, then tapping the monster.
class FindingMonsterStateBase : public ARViewStateBase {
 public:
  enum class SUB_STATE { None, Ready, Finding, Matching };
  static constexpr float kMatchDegrees = 15;

  using ARViewStateBase::ARViewStateBase;
  void EnterState() override;
  void UpdateState() override;
  void ExitState() override;

  void ChangeSubState(SUB_STATE subState);
  SUB_STATE CurSubState() const { return _curSubState; }
  virtual void ClickMonster();
  void ClickTutorialStep_1Button() { ChangeSubState(SUB_STATE::Finding); }

 protected:
  virtual void CheckMonsterDegree(float /*degree*/, Ref<SceneObject> /*catchImg*/) {}
  virtual void EnterSubState(SUB_STATE /*subState*/) {}
  void GetCatchImgsDegree();

  std::optional<RoutineHandle> _matchImgRoutine;  // the last match animation made
  float _waitTimer = 0;
  bool _endMatching = true;
  bool _endFinding = true;
  SUB_STATE _curSubState = SUB_STATE::None;

 private:
  Subscription _whileEntered;
};

// The finding state of both scenes.
class FindingMonsterState final : public FindingMonsterStateBase {
 public:
  static constexpr const char* kFindingTip =
      "<color=#FFE400>TIP!</color> 화살표를 따라 화면을 움직여 몬스터를 찾아보세요!";
  static constexpr const char* kMatchingTip = "<color=#FFE400>TIP!</color> 몬스터를 터치하세요!";

  using FindingMonsterStateBase::FindingMonsterStateBase;
  void ClickMonster() override;

 private:
  void CheckMonsterDegree(float degree, Ref<SceneObject> catchImg) override;
  void EnterSubState(SUB_STATE subState) override;
  void EndMatch(Ref<SceneObject> /*catchImg*/) { _endMatching = true; }
  void EndDisMatch() { _endFinding = true; }
};

// The battle is over: music, and the monster's reaction.
class CatchingMonsterState final : public ARViewStateBase {
 public:
  using ARViewStateBase::ARViewStateBase;
  void EnterState() override;
};

// Sends the result, once.
class EndState final : public ARViewStateBase {
 public:
  using ARViewStateBase::ARViewStateBase;
  void EnterState() override;

 private:
  bool _sendResult = false;
};

// Turns a tap on the monster into ClickMonsterEvent. The monster adds it to itself.
class ARDispUserInfoClick final : public Component {
 public:
  using ClickMonster = void();
  static Event<ClickMonster>& ClickMonsterEvent();
  void OnPointerClick();

 private:
  void Update() override;

  bool _pressed = false;  // the held press began on the monster
};

}  // namespace Trovi
