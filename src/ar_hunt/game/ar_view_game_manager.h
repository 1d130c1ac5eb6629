#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ar_hunt/game/battle_rules.h"
#include "ar_hunt/game/hand_off.h"
#include "core/singleton.h"
#include "engine/scene/resources.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Trovi {

class ARViewMonsterBase;
class ARViewStateBase;
class CallOuts;
class UIARView;
struct MonsterDataTable;

// Runs one hunt: finding the monster, the battle, the catch and the result. Each AR scene holds one of its two
// subclasses, ahead of the hunt screen, which needs its camera.
class ARViewGameManager : public MonoSingleton<ARViewGameManager> {
 public:
  using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;
  using FixedMonsterHuntingType = HuntHandOff::FixedMonsterHuntingType;
  using GRADE = BattleRules::GRADE;
  enum class STATE { FindingMonster, Battle, CatchingMontser, End, MAX };
  enum class EFFECT { Second, Combo, MAX };

  static HuntHandOff& HandOff() { return CurrentHunt(); }
  // How far a marker's ring has shrunk once that fraction of its time is gone; its scale is 1 less this.
  static float AnimCurve(float elapsed);

  ARViewGameManager();
  ~ARViewGameManager() override;

  // The course of the hunt.

  void ChangeState(STATE state);
  // Takes this frame's real time off the clock, and returns what is left.
  float UpdateBattleTimer(bool isTutorial);
  void TimeOver();
  // The monster's HP is used up.
  void CatchingMonster();
  virtual void SendGameResult() = 0;
  void OnClickGameExitBtn();
  void OnClickBackBtn();

  // The stage.

  void UpdateNavigationArrow();
  bool CheckMonsterVisibility() const;
  // The camera's picture without the monster or the hunt screen.
  TexturePtr RenderToTexture();
  void SetMonsterInBattle();
  void CreateMarkerObjs(Ref<SceneObject> parent);
  void SetMarkerVisible(bool visible);
  void SetGradeEffect(GRADE grade);
  void SetOtherEffect(EFFECT effect);
  void HideAllEffects();
  // `type` is a UIARView::PHASE_BG_TYPE.
  void SetPhaseBG(int type, bool enable);
  // Null unless the hunt is for a coupon whose picture has come.
  const TexturePtr& CouponImage() const { return _couponImage; }

  // Taps, damage and score.

  // Grades, logs and shows a tap made with `timer` seconds left on the marker. Outside a counter attack it deals
  // damage.
  GRADE CheckGrade(float timer, int phaseIdx, bool counterAttack);
  void InitPerfectCombo() { _perfectComboCount = 0; }
  void DamageCounterAttack();
  void TakeCounterDamage();
  void WriteAttackCountLog(GRADE grade) { _gameAttackCountLogs.push_back(static_cast<uint8_t>(grade)); }
  void WriteAttackDamageLog(int damage) { _gameAttackDamageLogs.push_back(damage); }
  void WriteAttackDeltaTimeLog(float remaining) { _clickDeltaTimeLogs.push_back(remaining); }
  int GetTotalDamageScore() const;
  int GetTimeScore() const { return BattleRules::TimeScoreOf(_remainingGameTime); }
  int CalcTotalScore() const { return GetTotalDamageScore() + GetTimeScore(); }
  float RemainingGameTime() const { return _remainingGameTime; }

  // For others to read.
  Ref<Camera> ArCamera;
  Ref<ARViewMonsterBase> MonsterObject;
  const MonsterDataTable* MonsterData = nullptr;
  const PlayerDataTable* PlayerData = nullptr;
  float MaxGameTime = 0;
  // These three by phase index.
  std::vector<float> MaxHitTimeArray;
  std::vector<BattleRules::WindowEdges> GameGradeDic;
  std::vector<BattleRules::Timing> PhaseTimings;
  bool IsMissionSuccess = false;
  STATE CurStateType = STATE::MAX;

  // Shared by the battle states, the markers and the boss.
  int CurMarkerIdx = 0;
  std::vector<GRADE> CounterAttackDamageList;
  int TotalCounterAttackCount = 1;
  int CurCounterAttackCount = 0;
  bool SuccessCounterAttack = true;

 protected:
  TexturePtr _couponImage;
  float _remainingGameTime = 0;
  uint8_t _perfectComboCount = 0;
  std::vector<uint8_t> _gameAttackCountLogs;
  std::vector<int32_t> _gameAttackDamageLogs;
  std::vector<double> _clickDeltaTimeLogs;
};

}  // namespace Trovi
