#pragma once

#include "ar_hunt/game/battle_rules.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Trovi {

class ARViewGameManager;

// A tap marker: a ring that shrinks over the phase's hit time onto the marker's guide lines. A press on its aim button
// is graded by how much of that time is left; a ring that runs out is a miss.
class ARViewMarker final : public Component {
 public:
  static constexpr const char* BOSS_SCENE_NAME = "ArViewBossScene";
  static constexpr const char* NORMAL_SCENE_NAME = "ArViewScene";
  static constexpr const char* MOVING_MARKER = "MovingMarker";
  static constexpr const char* HIT_EFFECT = "Hit_2";
  static constexpr const char* AIM_BUTTON = "AimButton";
  using GRADE = BattleRules::GRADE;

  // Set by the battle before it activates the marker.
  void SetUp(int phaseIdx, bool counterAttack) {
    _curPhaseIdx = phaseIdx;
    _isCounterAttack = counterAttack;
  }
  void UpdateMarker(float deltaTime);
  void OnButtonDown();
  float MarkerTimer() const { return _markerTimer; }
  GRADE CurGrade() const { return _curGrade; }
  bool IsCounterAttack() const { return _isCounterAttack; }
  int PhaseIdx() const { return _curPhaseIdx; }
  bool IsResolved() const { return _isButtonClicked; }

  using InactiveMarker = Event<void()>;
  using SuccessCounterAttack = Event<void()>;
  using EndCounterAttackNode = Event<void()>;

  InactiveMarker InactiveMarkerEvent;
  static SuccessCounterAttack& SuccessCounterAttackEvent();
  static EndCounterAttackNode& EndCounterAttackNodeEvent();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Miss();
  void ResolveCounterNode();
  void StartClickEffect();
  void EndClickEffect();
  void ClickTutorialGuide();
  Routine WaitTutorialClicked();
  Ref<ARViewGameManager> Manager() const;
  const BattleRules::WindowEdges& Edges() const;

  float _markerTimer = 0;
  GRADE _curGrade = GRADE::MAX;
  int _curPhaseIdx = 0;
  bool _isCounterAttack = false;
  bool _isButtonClicked = false;
  Ref<Image> _movingMarkerImg;
  Ref<ParticleSystem> _hitEffect;
  Vector3 _templateScale = Vector3::One();
  float _templateOpacity = 1;
  std::string _curSceneName;
};

}  // namespace Trovi
