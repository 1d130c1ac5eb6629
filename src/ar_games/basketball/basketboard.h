#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Trovi {

class FxPlayerTrovi;
class TouchDelegatorTrovi;

// The basket: a board and a rim that rise and fall in front of the camera, with the triggers that count goals, and the
// effects of goals, combos and the coin event.
class Basketboard final : public Component {
 public:
  // A torus round the y axis, three corners a triangle: the rim's shape.
  static std::vector<Vector3> RingTriangles(float radius, float tube, int segments, int sides);
  // Made at the field's ground spot.
  static Ref<Basketboard> CreatePole(std::string_view path);

  void PlayTok();
  void PlayGoal(int goalType, int multi);
  void PlayEventReady();
  void PlayEventFailed();
  void PlayEventTime();
  void PlayTimeout(bool nextStage);
  void PlayStageEnd(int score, int coin);
  void PlayCountdown();
  void PlayQuarter(int quarter);
  void PlayComboTime();
  void PlayFeverTime(bool play);
  void TestCombo();
  // The guide point inside the hoop.
  Vector3 GetGoalHitPoint() const;

  // Its own goal trigger: a thrown ball is told that it went in.
  void OnGoalIn(Ref<Collider> collider);

 private:
  void Awake() override;
  void Update() override;
  void MoveUpDown();
  void Play(std::string_view name, std::string_view text = {});
  void Stop(std::string_view name);
  bool EventPlaying() const;

  Ref<TouchDelegatorTrovi> m_goalInDelegator;
  Ref<SceneObject> m_goalHitGuideTarget;
  Ref<Animator> m_animator;
  Ref<FxPlayerTrovi> m_fxPlayer;
  Ref<ParticleSystem> _goalinParticle;
  Ref<ParticleSystem> _hitBackboardParticle;
  Subscription _triggers;
  bool _updownTrigger = false;
  bool _isTimeOut = false;
  float _timer = 0;
};

}  // namespace Trovi
