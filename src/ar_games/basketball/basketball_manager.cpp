/*
 * Runs the basketball field: the ball pool, the basket, the mascot's entrance and the scoring.
 * Awake finds the scene's markers by name, resets the score and fills the pool. SpawnBasketPole
 * then connects the basket's two triggers, which lead balls to GoalInBasketBall and
 * GoalOutBasketBall. Those two share the streak counters and coin event flags in BbStageState,
 * while timed steps run as routines beside them.
 */
#include "ar_games/basketball/basketball_manager.h"

#include "api/game_actions.h"
#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketboard.h"
#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "core/effects/input_relays.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/physics/physics.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_system.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"

namespace Trovi {
namespace {

const Vector3 kGameGravity{0, -220, 0};
const Vector3 kUsualGravity{0, -9.8f, 0};
constexpr float kSpawnDrop = 0.3f;
constexpr double kSummonSeconds = 2;
constexpr double kPoleScaleStep = 0.01;
constexpr int kGoalPoints = 10;
constexpr int kIdle = 1;
constexpr float kRaiseStep = 0.08f;
constexpr float kRaiseGrowth = 0.01f;
constexpr float kRaisedScale = 0.3f;
constexpr float kRaiseDrop = 0.1f;

Vector3 Below(const Ref<SceneObject>& object, float drop) { return object->Position() - Vector3{0, drop, 0}; }

float CameraYaw(const Ref<Camera>& camera) { return camera ? camera->Object()->Rotation().EulerAngles().y : 0; }

// Gives null for anything that is not a ball, which lets the trigger handlers tell balls from
// other colliders.
Ref<Basketball> BallOf(const Ref<Collider>& collider) {
  return collider && collider->Object() ? collider->Object()->GetComponent<Basketball>() : nullptr;
}

}  // namespace

// Clears only the counters and event flags; the template names, the coin event's settings and the
// basket and ball references stay.
void BasketBallManager::BBStageState::Reset() {
  goalInCount = score = coin = contGoal = comboGoal = 0;
  eventTimeReady = eventTimePlaying = false;
}

BasketBallManager::BasketBallManager() = default;
BasketBallManager::~BasketBallManager() = default;

void BasketBallManager::Awake() {
  MonoSingleton::Awake();
  GroundSpot = SceneObject::FindAnywhere("GroundSpot");
  PoleMovePos = SceneObject::FindAnywhere("PoleMovePos");
  _changeEffectPos = SceneObject::FindAnywhere("ChangeEffectPos");
  if (const Ref<SceneObject> camera = SceneObject::FindAnywhere("ARCamera")) ArCamera = camera->GetComponent<Camera>();
  if (const Ref<SceneObject> sparks = SceneObject::FindAnywhere("BallSpawnParticles")) {
    _ballSpawnParticles = sparks->GetComponentsInChildren<ParticleSystem>();
  }
  BbStageState.Reset();
  // Comes after the camera lookup, because MakeBall places each new ball at the camera.
  for (int ball = 0; ball < POOL_SIZE; ++ball) BallPool.push_back(MakeBall());
}

// The phone's camera has one device tracker, which BasketBallARCam stops once the camera has started; the manager has
// no second one to stop.
void BasketBallManager::Start() { Physics::SetGravity(kGameGravity); }

void BasketBallManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  BallPool.clear();
  if (const auto sounds = SoundCenter::GetInstance()) sounds->BGPauseSound(false);
  // Gravity is set for the whole physics world, so the strong value would outlast this field if it
  // were not put back here.
  Physics::SetGravity(kUsualGravity);
  StopAllRoutines();
}

Ref<SceneObject> BasketBallManager::MakeBall() {
  const Ref<SceneObject> ball = SceneObject::Instantiate(BbStageState.ballTemplate);
  // Inactive means free to ReadyNextBall, so a new ball must start that way.
  ball->SetActive(false);
  if (ArCamera) ball->SetPosition(ArCamera->Object()->Position());
  return ball;
}

void BasketBallManager::ReadyNextBall() {
  Ref<SceneObject> next;
  for (const Ref<SceneObject>& ball : BallPool) {
    if (ball && !ball->ActiveSelf()) {
      next = ball;
      break;
    }
  }
  // With the whole pool in use, another ball is made and stays in it: if all six are out, the pool
  // grows to seven.
  if (!next) next = BallPool.emplace_back(MakeBall());
  // Activation is what readies the ball: its OnEnable stops it, clears its flags and places it
  // before the camera.
  next->SetActive(true);
  BbStageState.BasketBall = next->GetComponent<Basketball>();
}

// The basket.

void BasketBallManager::SpawnBasketPole() {
  BbStageState.BasketPole = Basketboard::CreatePole(BbStageState.poleTemplate);
  const Ref<SceneObject> pole = BbStageState.BasketPole->Object();
  StartRoutine(SetPoleScale(pole));
  if (GroundSpot) pole->SetPosition(GroundSpot->Position());
  // Turns the basket back towards the viewer: a camera yaw of 30 gives -150. Pitch and roll stay
  // 0, so the pole stands upright even when the camera is tilted.
  pole->SetRotation(Quaternion::Euler({0, CameraYaw(ArCamera) - 180, 0}));
  // The assignment inside the condition is intended: it keeps the delegator and subscribes only if
  // the pole has one.
  if ((_goalInDelegator = pole->Find<TouchDelegatorTrovi>("_GoalInDelegator"))) {
    _triggers.Add(_goalInDelegator->onTrigger, this, &BasketBallManager::GoalInBasketBall);
  }
  if ((_goalOutDelegator = pole->Find<TouchDelegatorTrovi>("_ScoreTouchDelegator"))) {
    _triggers.Add(_goalOutDelegator->onTrigger, this, &BasketBallManager::GoalOutBasketBall);
  }
}

// Grows by a tenth every hundredth of a second while the single-precision sum stays at most 2, so it ends near 1.9.
Routine BasketBallManager::SetPoleScale(Ref<SceneObject> pole) {
  pole->SetLocalScale(0);
  for (float scale = 0; scale <= 2; scale += 0.1f) {
    pole->SetLocalScale(scale);
    co_await Seconds(kPoleScaleStep);
  }
}

// The mascot.

// The spot's own scale sizes what stands on it: the mascot stands twelve units off, against four and a half in the
// other games, where at its own size it and its portal would show less than half as tall as there.
float BasketBallManager::FigureScale() const { return GroundSpot ? GroundSpot->LocalScale().x : 1; }

void BasketBallManager::StartSpawn() { SetPortalEffect(); }

// Without a ground spot there is no portal, but the mascot is still summoned.
void BasketBallManager::SetPortalEffect() {
  if (GroundSpot) {
    _portalEffect = SceneObject::Instantiate(BbStageState.portalTemplate);
    _portalEffect->SetPosition(Below(GroundSpot, kSpawnDrop));
    _portalEffect->SetLocalScale(0.3f * FigureScale());
    _portalEffect->SetRotation(Quaternion::Euler({270, 0, 0}));
  }
  StartRoutine(SpawnPibbo());
}

Routine BasketBallManager::SpawnPibbo() {
  _myPibbo = SceneObject::Instantiate(PIBBO_TEMPLATE);
  _myPibbo->SetLocalScale(FigureScale());
  if (GroundSpot) _myPibbo->SetPosition(Below(GroundSpot, kSpawnDrop));
  // Needs the final position, since the facing is worked out from it.
  FacePibboToCamera();
  _pibboAnim = _myPibbo->GetComponentInChildren<Animator>();
  if (_pibboAnim) _pibboAnim->LoadController(PIBBO_CONTROLLER);
  if (GroundSpot) GroundSpot->SetActive(false);
  // The mascot becomes ready only after this wait; IsPibboReady stays false until IdlePibbo runs.
  co_await Seconds(kSummonSeconds);
  IdlePibbo();
}

// The point looked at is the camera mirrored through the mascot: with the camera at z = 0 and the
// mascot at z = 12, it looks towards z = 24 and its back axis points at the camera.
void BasketBallManager::FacePibboToCamera() {
  // The figure's face is on its back axis, as its template draws it towards the viewer: it looks away from a point
  // behind itself.
  if (ArCamera) _myPibbo->LookAt(_myPibbo->Position() * 2 - ArCamera->Object()->Position());
}

// The growth takes longer than the rise, so it runs beside it.
Routine BasketBallManager::RaisePibbo() {
  if (!_myPibbo || !GroundSpot || !PoleMovePos) co_return;
  StartRoutine(GrowPibbo());
  // Steps by frames, not seconds: t runs 0, 0.08 and so on to 0.96, thirteen positions, and the
  // next step would pass 1. The facing is redone each time because the position has changed.
  for (float t = 0; t <= 1; t += kRaiseStep) {
    _myPibbo->SetPosition(Lerp(Below(PoleMovePos, kRaiseDrop), Below(GroundSpot, kRaiseDrop), t));
    FacePibboToCamera();
    co_await NextFrame();
  }
}

// Sets the scale outright, replacing the one SpawnPibbo gave, and takes about thirty frames to
// reach 0.3.
Routine BasketBallManager::GrowPibbo() {
  for (float scale = 0; scale <= kRaisedScale; scale += kRaiseGrowth) {
    _myPibbo->SetLocalScale(scale);
    co_await NextFrame();
  }
}

void BasketBallManager::IdlePibbo() {
  if (_pibboAnim) _pibboAnim->SetInteger("State", kIdle);
  _isPibboSpawned = IsPibboReady = true;
  if (_portalEffect) _portalEffect->SetActive(false);
}

// Clears only the spawned flag; IsPibboReady stays true once the mascot has been ready.
void BasketBallManager::HidePibbo() {
  _isPibboSpawned = false;
  if (_myPibbo) _myPibbo->SetActive(false);
}

void BasketBallManager::StartChangeEffect() {
  const auto effects = EffectManager::Instance();
  if (!effects) return;
  // Without its marker the effect plays at the world's origin.
  const Vector3 at = _changeEffectPos ? _changeEffectPos->Position() : Vector3{};
  ParticlePullSystem::Param().SortingOrder = 0;
  effects->Play("effect/TeleportVideoParticles", at, &ParticlePullSystem::Param());
}

void BasketBallManager::SetBallSpawnEffect() {
  for (const Ref<ParticleSystem>& sparks : _ballSpawnParticles) {
    if (sparks) sparks->Play();
  }
}

// Scoring.

void BasketBallManager::GoalInBasketBall(Ref<Collider> collider) {
  const Ref<Basketball> ball = BallOf(collider);
  if (!ball || ball->GoalIn) return;  // only a ball scores, and once a throw
  ball->GoalIn = true;
  BBStageState& stage = BbStageState;
  ++stage.goalInCount;
  ++stage.contGoal;
  int points = kGoalPoints;
  // Goals in a row are worth 10, 20, 30 and 40 points: the first earns the plain value, and from
  // the second on it is multiplied by comboGoal.
  if (stage.contGoal < 2) {
    if (stage.BasketPole) stage.BasketPole->PlayGoal(static_cast<int>(GOAL_STATE::Normal), 0);
    ++stage.comboGoal;
  } else {
    ++stage.comboGoal;
    if (stage.BasketPole) stage.BasketPole->PlayGoal(static_cast<int>(GOAL_STATE::Combo), stage.comboGoal);
    points = kGoalPoints * stage.comboGoal;
  }
  stage.score += points;
  // Checked after the points are added, so the goal that starts the event still earns its combo.
  // With the default count of 3, the third goal in a row makes the event ready and the fourth
  // starts it, after which the streak begins again at 10 points.
  if (stage.eventTimeReady) {
    if (stage.BasketPole) stage.BasketPole->PlayEventTime();
    stage.eventTimePlaying = true;
    stage.eventTimeReady = false;
    stage.comboGoal = stage.contGoal = 0;
    StartRoutine(StartEventPlay());
  } else if (!stage.eventTimePlaying && stage.comboGoal >= stage.coinEventComboCount) {
    // Reached only while no event is playing, so a long streak during one cannot line up another
    // until StartEventPlay has cleared the flag.
    stage.eventTimeReady = true;
    if (stage.BasketPole) stage.BasketPole->PlayEventReady();
  }
  // Raised last, so listeners see the new score, streak and event flags.
  GoalInEvent();
}

Routine BasketBallManager::StartEventPlay() {
  co_await Seconds(BbStageState.coinEventPlayTime);
  BbStageState.eventTimePlaying = false;
}

void BasketBallManager::GoalOutBasketBall(Ref<Collider> collider) {
  if (const Ref<Basketball> ball = BallOf(collider)) {
    ball->Object()->SetActive(false);
    // GoalIn can still be read after the ball is switched off, because it is cleared only on the
    // next activation. A ball that scored leaves the streak alone; a miss goes on to break it.
    if (ball->GoalIn) return;
  }
  BbStageState.ResetStage();
  // A miss also loses an event that was ready but not started. The flag is cleared even when there
  // is no basket to show the failure.
  if (std::exchange(BbStageState.eventTimeReady, false) && BbStageState.BasketPole) {
    BbStageState.BasketPole->PlayEventFailed();
  }
}

// The fail panel.

void AskForAnotherBasketballGame() {
  // Batteries are checked before the event status, and either check ends the request, so the
  // question appears only when both pass.
  const auto batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(BatteryManager::USING_BATTERY_TYPE::BasketBall, -1)) {
    return ShowNoticeOnTop(Format(BasketBallManager::NO_BATTERY, batteries->BatteryChargeTimeString()));
  }
  if (!EventStatusCheckManager::Instance()->CheckBasketBallGame()) return;
  ShowPopup<UINoticePopUp>({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
                            .Callbacks = {Action::Unowned([] { PlayARGame(); })},
                            .Message = BasketBallManager::REPLAY_QUESTION},
                           true);
}

void BasketBallManager::OnClickRestartGame() { AskForAnotherBasketballGame(); }

void BasketBallManager::OnClickCloseButton() { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene); }

}  // namespace Trovi
