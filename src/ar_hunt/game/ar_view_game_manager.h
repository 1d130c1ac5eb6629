#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ar_hunt/game/battle_rules.h"
#include "ar_hunt/game/hand_off.h"
#include "ar_hunt/game/hunt_results.h"
#include "ar_hunt/game/hunt_screen.h"
#include "core/singleton.h"
#include "engine/base/bytes.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "net/command/web_net_manager.h"
#include "net/images/snapshot_download_manager.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Trovi {

class ApiDataBase;
class ARViewMonsterBase;
namespace API {
struct FinishMonsterHuntResponse;
}
class ARViewStateBase;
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
  enum class BATTLE_PHASE { Phase_1, Phase_2, Phase_3, MAX };

  static HuntHandOff& HandOff() { return CurrentHunt(); }
  // How far a marker's ring has shrunk once that fraction of its time is gone; its scale is 1 less this.
  static float AnimCurve(float elapsed);
  // Where the monster stands around the AR camera's local position: 7.5 units along the bearing less the heading.
  static Vector3 GetUserInfoPosition(Vector3 cameraLocalPosition, float heading, float degree);
  // degree = atan2(user lng − monster lng, user lat − monster lat) in degrees; null when a text is not a number.
  static std::optional<float> GetMonsterDegreeAndDistance(const std::string& monsterLat, const std::string& monsterLng,
                                                          GeoPoint user);

  ARViewGameManager();
  ~ARViewGameManager() override;

  // The course of the hunt.

  // The current state's exit, then the new one's enter. A change made inside an enter step stands.
  void ChangeState(STATE state);
  // Takes this frame's real time off the clock, and returns what is left.
  float UpdateBattleTimer(bool isTutorial);
  void TimeOver();
  // The monster's HP is used up.
  void CatchingMonster();
  virtual void SendGameResult() = 0;
  // The AR switch of the camera went off: the battle begins without a picture.
  void TurnOffARMode(bool enable);
  void OnClickGameExitBtn();
  void OnClickBackBtn();

  // The stage.

  void UpdateNavigationArrow();
  bool CheckMonsterVisibility() const;
  // The camera's picture without the hunt screen; keeps a 128 × 128 PNG of it for the result.
  TexturePtr RenderToTexture();
  void SetMonsterInBattle();
  void CreateMarkerObjs(Ref<SceneObject> parent);
  void SetMarkerVisible(bool visible);
  void SetGradeEffect(GRADE grade, bool combo = false);
  void SetOtherEffect(EFFECT effect);
  void HideAllEffects();
  void SetPhaseBG(HuntScreen::PHASE_BG_TYPE type, bool enable);
  // Null unless the hunt is for a coupon whose picture has come.
  const TexturePtr& CouponImage() const { return _couponImage; }
  Ref<HuntScreen> Screen() const { return _uiARView; }

  // Taps, damage and score.

  // Grades, logs and shows a tap made with `timer` seconds left on the marker. Outside a counter attack it deals
  // damage.
  GRADE CheckGrade(float timer, int phaseIdx, bool counterAttack);
  virtual void DamageOnMonster(GRADE grade, bool criticalDamage);
  // A tap's damage at that grade and power, before any combo.
  int CalcAdditionalDamagePerGrade(GRADE grade, int power) const;
  void InitPerfectCombo() { _perfectComboCount = 0; }
  int CalcCounterAttackDamage();
  void DamageCounterAttack();
  void TakeCounterDamage();
  void WriteAttackCountLog(GRADE grade) { _gameAttackCountLogs.push_back(static_cast<uint8_t>(grade)); }
  void WriteAttackDamageLog(int damage) { _gameAttackDamageLogs.push_back(damage); }
  void WriteAttackDeltaTimeLog(float remaining) { _clickDeltaTimeLogs.push_back(remaining); }
  int GetTotalDamageScore() const;
  int GetTimeScore();
  int CalcTotalScore();
  float RemainingGameTime() const { return _remainingGameTime; }
  const std::vector<uint8_t>& AttackCountLogs() const { return _gameAttackCountLogs; }
  const std::vector<int32_t>& AttackDamageLogs() const { return _gameAttackDamageLogs; }
  const std::vector<double>& DeltaTimeLogs() const { return _clickDeltaTimeLogs; }
  uint8_t PerfectComboCount() const { return _perfectComboCount; }
  // The battle picture's 128 × 128 PNG, once the battle has begun with one.
  const Bytes& ScreenShotData() const { return _screenShotData; }
  ARViewStateBase* CurrentState() const { return _curState; }

  // For others to read.
  Ref<Camera> ArCamera;
  Ref<Camera> UiCamera;
  Ref<ARViewMonsterBase> MonsterObject;
  const MonsterDataTable* MonsterData = nullptr;
  const PlayerDataTable* PlayerData = nullptr;
  float MaxGameTime = 0;
  float MaxHitTime = 0;
  // These three by phase index.
  std::vector<float> MaxHitTimeArray;
  std::vector<BattleRules::WindowEdges> GameGradeDic;
  std::vector<const BossMonsterBalancingDataTable*> PhaseDataList;  // boss only; an entry is null without its row
  bool IsMissionSuccess = false;
  STATE CurStateType = STATE::MAX;

  // Shared by the battle states, the markers and the boss.
  int CurMarkerIdx = 0;
  std::vector<GRADE> CounterAttackDamageList;
  int TotalCounterAttackCount = 1;
  int CurCounterAttackCount = 0;
  bool SuccessCounterAttack = true;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // False when the hunt cannot be played; the caller then leaves the scene.
  virtual bool InitGame();
  // The subclass's part of the first frame.
  virtual void BeginPlay() {}
  virtual void CalcGuideLineValue(float& perfectLine, float& goodLine) = 0;
  // Where the perfect window closes and the good one opens, as the ring's scale.
  static void GuideLinesOf(uint8_t perfectMax, uint8_t goodMin, float& perfectLine, float& goodLine);
  // Makes the monster's template and returns its object, or null when the scene lacks it.
  Ref<SceneObject> MakeMonster(const std::string& prefabName);
  // Takes the target sprites of that base name, or the defaults, and registers the catch and match images.
  void SetTargetImages(Ref<SceneObject> monster, const std::string& baseName);
  // Makes the monster and places it by the player's position; false when its figure or its component is missing.
  virtual bool InitMonster(GeoPoint userPosition) = 0;
  // The monster's bearing from the hand-off, seen from the player's place; then takes the compass's heading anew.
  std::optional<float> MonsterDegree(GeoPoint user);
  void UpdateDispUserInfoPosNRotation(Ref<SceneObject> monster, float degree);
  // Slides the monster onto the battle position; it arrives after 1 / speed seconds.
  Routine SetMonsterPos(Ref<SceneObject> monster, float speed);
  virtual float SlideSpeed() const = 0;
  void SetStates(std::unique_ptr<ARViewStateBase> battle);
  // Waits for the result's command; when it ends without its reply handler having run, the back button shows: a
  // guided hunt hides its ways out, and a refused result would leave its player with none.
  template <class ResultCommand, class Self, class Reply>
  void SendResult(const std::string& result, void (Self::*complete)(const Reply&)) {
    auto& api = GetApi<ResultCommand>();
    api.RequestData().result = result;
    api.CompleteMsg = {static_cast<Self*>(this), complete};
    api.Request();
    StartRoutine(WaitForResult(&api));
  }
  void OnResultFailed();
  // What a hunt's result shows; a store monster's reward comes from the reply. A fresh record each time: a shared
  // one would keep an earlier store hunt's coupon and points, which a later hunt that writes none would show as won and
  // add to the balance.
  HuntResultParam ResultOf(uint32_t lp, const API::FinishMonsterHuntResponse* reply);
  // A notice, and back to the map.
  void AbandonHunt(const std::string& why);
  // Tells the server that this tutorial is complete.
  void ReportTutorial(uint8_t tutorialType) const;
  void GradePerfect(bool counterAttack);
  void GradeOther(GRADE grade, bool counterAttack);
  static void PlayGradeSound(GRADE grade);

  Ref<HuntScreen> _uiARView;
  Ref<SceneObject> _battlePos;
  Ref<SceneObject> _monster;
  Ref<Collider> _monsterCollider;
  Sprite _catchSprite;
  Sprite _matchSprite;
  std::string _folder;
  float _ownTrueHeading = 0;
  int _maxHp = 0;
  float _animationLength = 0;
  Bytes _screenShotData;
  TexturePtr _couponImage;
  float _remainingGameTime = 0;
  uint8_t _perfectComboCount = 0;
  std::vector<uint8_t> _gameAttackCountLogs;
  std::vector<int32_t> _gameAttackDamageLogs;
  std::vector<double> _clickDeltaTimeLogs;
  bool _resultAnswered = false;

 private:
  void CreateEffectPools();
  void CreateGradeObjs(Ref<SceneObject> group);
  void CreateOtherEffects(Ref<SceneObject> group);
  void SetGuideLine();
  void CompleteDownloadCouponImage(const SnapShotDownloadManager::DownLoadCompleteData& data);
  void ShowPooled(SceneObject::List& pool);
  Routine ShowFor(Ref<SceneObject> effect, double seconds);
  void GetCouponImage();
  void LeaveHunt();
  Routine WaitForResult(const ApiDataBase* command);

  std::array<std::unique_ptr<ARViewStateBase>, 4> _stateArray;
  Subscription _whileEnabled;
  ARViewStateBase* _curState = nullptr;
  std::array<SceneObject::List, 4> _gradeEffectDic;
  std::array<SceneObject::List, 2> _otherEffectDic;
  bool _ready = false;
};

}  // namespace Trovi
