/*
 * Moves the token game's mascot through summon, idle and the walk to a portal. The controller owns
 * one object for each state and keeps the figure, its animator and the current state, which those
 * objects use through a reference. Summoning creates the figure and ends in Idle; the walk is a
 * routine that the game's search stage starts, and its return leg ends in Idle again. Events tell
 * the game when the summon is over, when a portal may spawn and when a walk begins.
 */
#include "ar_games/token_finding/pibbo_state_controller.h"

#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "core/path_manager.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"

namespace Trovi {
namespace {

constexpr float kSpawnDrop = 0.1f;
constexpr float kPortalDrop = 0.4f;
constexpr float kHomeDrop = 0.3f;
// The approach takes about 40 frames and covers about four fifths of the way: for a portal 5 units
// off, the mascot stops about 1 unit short.
constexpr float kApproachStep = 0.02f;
constexpr float kApproachEnd = 0.8f;
constexpr float kReturnStep = 0.05f;
constexpr double kSummonSeconds = 2;
constexpr double kGetSeconds = 1.2;
constexpr double kCheerSeconds = 2;

// These numbers are written to the animator's "State" integer, so they must agree with the
// animation controller loaded from PIBBO_CONTROLLER.
enum AnimState { kWalk = 1, kLose = 2, kWin = 3, kGet = 4 };

Ref<FindingTokenManager> Game() { return FindingTokenManager::Instance(); }

Vector3 Below(const Ref<SceneObject>& object, float drop) { return object->Position() - Vector3{0, drop, 0}; }

Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

// The figure's face is on its template's +z, which is the world's -z: it turns its back on the point behind it.
void TurnTo(const Ref<SceneObject>& pibbo, Vector3 target) {
  const Vector3 at = pibbo->Position();
  // With the figure at z = 0 and the target at z = -2, it looks at z = 2, so its face is towards
  // the target.
  pibbo->LookAt(at + (at - target));
}

void FaceCamera(const Ref<SceneObject>& pibbo) {
  const Ref<FindingTokenManager> game = Game();
  if (game && game->ArCamera) TurnTo(pibbo, game->ArCamera->Object()->Position());
}

// Taps are off from the start of a walk until Idle is entered, so a second portal can't be tapped
// while the mascot is on its way.
void SetTaps(bool enabled) {
  if (const Ref<FindingTokenManager> game = Game(); game && game->ARCamPhysicsRaycaster) {
    game->ARCamPhysicsRaycaster->SetEnabled(enabled);
  }
}

// Waits while the animator shows that state, as its clip plays out.
Routine WhileShowing(Ref<Animator> animator, std::string state) {
  while (animator && animator->CurrentState() == state) co_await NextFrame();
}

}  // namespace

PibboStateController::PibboStateController() = default;
PibboStateController::~PibboStateController() = default;

void PibboStateController::Awake() {
  // The marker has to be found first, because the states take their own reference to it when they
  // are built.
  _groundSpot = Object()->Find("GroundSpot");
  _stateArray[static_cast<size_t>(PibboState::Summon)] = std::make_unique<SummonState>(*this, _groundSpot);
  _stateArray[static_cast<size_t>(PibboState::Idle)] = std::make_unique<IdleState>(*this, _groundSpot);
  _stateArray[static_cast<size_t>(PibboState::ApprochToBlackhole)] =
      std::make_unique<ApprochToBlachholeState>(*this, _groundSpot);
}

// The cast holds because Awake puts a SummonState in this slot. Before Awake the slot is empty and
// must not be read; the same goes for the two accessors below.
PibboStateController::SummonState& PibboStateController::Summon() const {
  return static_cast<SummonState&>(*StateArray()[static_cast<size_t>(PibboState::Summon)]);
}
PibboStateController::IdleState& PibboStateController::Idle() const {
  return static_cast<IdleState&>(*StateArray()[static_cast<size_t>(PibboState::Idle)]);
}
PibboStateController::ApprochToBlachholeState& PibboStateController::Approach() const {
  return static_cast<ApprochToBlachholeState&>(*StateArray()[static_cast<size_t>(PibboState::ApprochToBlackhole)]);
}

// The slot for None is empty, so the first change skips Exit, and None can't be passed as a
// target. During Exit the current state is still the old one, which is what a listener of the
// summon callback sees.
void PibboStateController::ChangeState(PibboState state) {
  if (state == _currentState) return;
  if (_currentState != PibboState::None) _stateArray[static_cast<size_t>(_currentState)]->Exit();
  _currentState = state;
  _stateArray[static_cast<size_t>(state)]->Enter();
}

// The summon.

PibboStateController::SummonState::SummonState(PibboStateController& controller, Ref<SceneObject> groundSpot)
    : PibboStateBase(controller, groundSpot), _portalTemplate(PathManager::PORTAL_PATH + "Portal_PibboIntro3") {}

void PibboStateController::SummonState::SetPortalEffect() {
  _portalEffect = SceneObject::Instantiate(_portalTemplate);
  _portalEffect->SetPosition(Below(_groundSpot, kSpawnDrop));
  _portalEffect->SetLocalScale(0.3f);
  _portalEffect->SetRotation(Quaternion::Euler({270, 0, 0}));
  // The controller runs the routine, since a state object is not a component.
  _pibboStateController.StartRoutine(SpawnPibbo());
}

Routine PibboStateController::SummonState::SpawnPibbo() {
  PibboStateController& controller = _pibboStateController;
  controller._pibbo = SceneObject::Instantiate(PIBBO_TEMPLATE);
  controller._pibbo->SetPosition(Below(_groundSpot, kSpawnDrop));
  // The figure must be in position first, because the turn is worked out from where it stands.
  FaceCamera(controller._pibbo);
  controller._pibboAnim = controller._pibbo->GetComponentInChildren<Animator>();
  if (controller._pibboAnim) controller._pibboAnim->LoadController(PIBBO_CONTROLLER);
  // The marker is hidden, but its position remains in use as the place ReposePibbo walks back to.
  _groundSpot->SetActive(false);
  co_await Seconds(kSummonSeconds);
  controller.ChangeState(PibboState::Idle);
}

void PibboStateController::SummonState::Exit() {
  if (_portalEffect) _portalEffect->SetActive(false);
  // In the start stage this callback opens the start panel.
  CompleteSummonpibboCallback();
}

// Waiting.

void PibboStateController::IdleState::Enter() {
  FaceCamera(_pibboStateController.GetPibboTransform());
  SetTaps(true);
  if (const Ref<FindingTokenManager> game = Game(); game && game->EnableSpawnBlackhole) SpawnBalckholeCallback();
}

// The walks advance by a fixed share each frame, so that they look the same whatever the frame's length.

Routine PibboStateController::ApprochToBlachholeState::ApproachToBlackhole(bool succeeded,
                                                                           Ref<BlackHoleTrovi> blackhole) {
  PibboStateController& controller = _pibboStateController;
  const Ref<SceneObject> pibbo = controller._pibbo;
  const Ref<Animator> animator = controller._pibboAnim;
  SetTaps(false);
  const Vector3 first = pibbo->Position();
  HideBlackHoleCallback(blackhole);
  if (animator) animator->SetInteger("State", kWalk);
  // The target is read once, so the walk heads for the portal's position at the start even if the
  // portal moves later.
  const Vector3 target = Below(blackhole->Object(), kPortalDrop);
  for (float t = 0; t < kApproachEnd; t += kApproachStep) {
    TurnTo(pibbo, target);
    pibbo->SetPosition(Lerp(first, target, t));
    co_await NextFrame();
  }
  if (animator) animator->SetInteger("State", kGet);
  const Vector3 lastPos = pibbo->Position();
  co_await WhileShowing(animator, "Get");
  // The wait above returns at once if there is no animator or it is not showing "Get"; this fixed
  // pause follows in either case.
  co_await Seconds(kGetSeconds);
  // Started but not awaited, so the caller goes on to its sound and quiz while the mascot is still
  // walking home.
  controller.StartRoutine(ReposePibbo(lastPos, succeeded));
  const Ref<FindingTokenManager> game = Game();
  // Many frames have passed since the tap, so the game, the time and the portal are checked again
  // before the portal opens.
  if (game && !game->IsTimeout() && blackhole) blackhole->PlayOpen(succeeded);
}

Routine PibboStateController::ApprochToBlachholeState::ReposePibbo(Vector3 lastPos, bool succeeded) {
  PibboStateController& controller = _pibboStateController;
  const Ref<SceneObject> pibbo = controller._pibbo;
  const Ref<Animator> animator = controller._pibboAnim;
  if (animator) animator->SetInteger("State", kWalk);
  const Vector3 next = Below(_groundSpot, kHomeDrop);
  for (float t = 0; t < 1; t += kReturnStep) {
    pibbo->SetPosition(Lerp(lastPos, next, t));
    // Turned after every step, because the direction to the camera changes with the position.
    FaceCamera(pibbo);
    co_await NextFrame();
  }
  if (animator) animator->SetInteger("State", succeeded ? kWin : kLose);
  co_await WhileShowing(animator, succeeded ? "Win" : "Lose");
  co_await Seconds(kCheerSeconds);
  // Entering Idle turns taps back on and, if the game allows it, asks for the next portal.
  controller.ChangeState(PibboState::Idle);
}

}  // namespace Trovi
