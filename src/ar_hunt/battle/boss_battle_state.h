#pragma once

#include <array>
#include <vector>

#include "ar_hunt/battle/battle_state.h"

namespace Trovi {

class ARViewBossMonster;

// The boss battle: up to three phases switched by the boss's HP, and counter attacks whose nodes come at its hands.
class BossBattleState final : public BattleState {
 public:
  BossBattleState(Ref<HuntScreen> uiArView, Ref<ARViewGameManager> manager, Ref<ARViewBossMonster> bossMonster);
  void EnterState() override;
  void ExitState() override;
  void UpdateState() override;

  // After each damaging tap outside a counter attack.
  void CheckPhase();

  // The boss's and the markers' events.
  void VisibleNode(Ref<SceneObject> dummyPos);
  void EndCounterAttack();
  void SuccessCounterAttack();
  void EndEmotion();

 private:
  void InitMarker() override;
  bool FreezesClock() const override { return false; }
  void CalcNodeCount() override;
  void SetMarkerPos() override;
  void EnterSubState(SUB_STATE subState) override;
  // The guide's pause as the first counter attack comes, from node counting.
  void SetTutorialUI();
  float HitDelaySeconds() const override;

  // The counter-list entry for this phase, or 0 when the list has none there.
  int CounterListEntry() const;
  void StartCounterAttack();
  void InitCounterIdx();
  void InitPerfectline();
  void ChangePhase(uint8_t phase);
  Routine WaitSeconds(SUB_STATE nextState, double waitTime);
  Routine WaitChangePhaseMotion(uint8_t phase);
  void Subscribe(bool on);

  int _nodeCount = 0;
  Ref<SceneObject> _curDummyPos;
  std::array<std::vector<uint8_t>, 3> _phaseCounterListDic;
  std::array<std::vector<uint8_t>, 3> _phaseAnimListDic;
  uint8_t _curCounterListIdx = 0;
  Ref<ARViewBossMonster> _bossMonster;
};

}  // namespace Trovi
