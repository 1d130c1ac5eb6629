#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class Camera;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Trovi {

class Basketball;
class Basketboard;
class TouchDelegatorTrovi;

// The basketball field: it summons the mascot, sets up the moving basket, readies balls from a pool, and counts goals,
// combos and the coin event. Gravity is strong while it lives, so that a throw falls in about a second.
class BasketBallManager final : public MonoSingleton<BasketBallManager> {
 public:
  static constexpr char GOALIN_SOUND[] = "GoalIn";
  static constexpr char SUCCESS_BASKETBALL[] = "SuccessBasketball";
  static constexpr char UNDER_5_SECOND[] = "Under5Second_Basketball";
  static constexpr char REPLAY_QUESTION[] = "한번 더 하시겠습니까?";
  static constexpr char NO_BATTERY[] = "배터리가 없습니다.\n배터리는 {0}에 1개 자동 충전됩니다.";
  // The mascot lies in the monsters' "Character/" folder, which a "character/" would only duplicate in another case.
  static constexpr char PIBBO_TEMPLATE[] = "Character/pibbo/pibbo";
  static constexpr char PIBBO_CONTROLLER[] = "Character/pibbo/basketball";
  static constexpr int POOL_SIZE = 6;

  enum class GOAL_STATE { Normal = 0, Fever = 1, Combo = 2 };

  struct BBStageState {
    std::string poleTemplate = "basketball/Basketboard";
    std::string ballTemplate = "basketball/Basketball";
    std::string portalTemplate = "portal/Portal_PibboIntro3";
    int coinEventComboCount = 3;
    int coinEventPlayTime = 3;
    int goalInCount = 0;
    bool eventTimeReady = false;
    bool eventTimePlaying = false;
    int score = 0;
    int coin = 0;
    int contGoal = 0;
    int comboGoal = 0;
    Ref<Basketboard> BasketPole;
    Ref<Basketball> BasketBall;

    void ResetStage() { contGoal = comboGoal = 0; }
    void Reset();
  };

  using GoalIn = Event<void()>;

  BasketBallManager();
  ~BasketBallManager() override;

  void ReadyNextBall();
  void SpawnBasketPole();
  void StartSpawn();
  void HidePibbo();
  Ref<SceneObject> Pibbo() const { return _myPibbo; }
  void StartChangeEffect();
  void SetBallSpawnEffect();
  void GoalInBasketBall(Ref<Collider> collider);
  void GoalOutBasketBall(Ref<Collider> collider);
  bool IsTimeout() const { return RemainedTime <= 0; }
  bool IsMissionCompleted() const { return BbStageState.score >= MissionScore; }
  void OnClickRestartGame();
  void OnClickCloseButton();
  // The mascot rises from the pole's top to the ground spot as it grows.
  Routine RaisePibbo();

  BBStageState BbStageState;
  std::vector<Ref<SceneObject>> BallPool;
  Ref<SceneObject> GroundSpot;
  Ref<SceneObject> PoleMovePos;
  float RemainedTime = 0;
  int MissionScore = 0;
  Ref<Camera> ArCamera;
  bool IsPibboReady = false;
  GoalIn GoalInEvent;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Ref<SceneObject> MakeBall();
  float FigureScale() const;
  void SetPortalEffect();
  Routine SpawnPibbo();
  Routine SetPoleScale(Ref<SceneObject> pole);
  Routine StartEventPlay();
  void IdlePibbo();
  void FacePibboToCamera();
  Routine GrowPibbo();

  Ref<SceneObject> _changeEffectPos;
  Ref<SceneObject> _myPibbo;
  Ref<SceneObject> _portalEffect;
  Ref<Animator> _pibboAnim;
  std::vector<Ref<ParticleSystem>> _ballSpawnParticles;
  Ref<TouchDelegatorTrovi> _goalInDelegator;
  Ref<TouchDelegatorTrovi> _goalOutDelegator;
  Subscription _triggers;
  bool _isPibboSpawned = false;
};

// Another game, without an advert: with batteries enough and the event open it asks first, and without batteries it
// says when the next comes. Both notices open over whatever is open.
void AskForAnotherBasketballGame();

}  // namespace Trovi
