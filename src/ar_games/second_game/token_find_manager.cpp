/*
 * Runs the scene side of the game: the mascot, the pooled portals, the flights between them and
 * the choice of a quiz. StartSpawn brings the mascot in, and SpawnBlackhole then shows portals
 * from the pool that Start filled. A found portal goes to ApproachToBlackhole, which hands over to
 * ReposePibbo and then ChangeIdlePibbo, where the next wave may begin. EnableSpawnBlackhole
 * decides whether that chain goes on, and RemainedTime is only read here, so the screen must keep
 * it up to date.
 */
#include "ar_games/second_game/token_find_manager.h"

#include <algorithm>

#include "api/game_actions.h"
#include "api/mini_game.h"
#include "ar_games/second_game/token_find_data_manager.h"
#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

constexpr char kNoBattery[] = "배터리가 없습니다.\n배터리는 {0}에 1개 자동 충전됩니다.";
constexpr char kFarFromSpot[] =
    "에어드랍 위치와 거리가 멉니다.\n그래도 진행하시겠습니까?(근거리일수록  토큰 획득 확률이 높아집니다)";

// These numbers are written to the animator's "State" integer, so they have to agree with the
// conditions in the mascot's controller.
enum PibboState { Fly = 1, Lose = 2, Win = 3, Get = 4 };

Vector3 Lowered(Vector3 point, float by) { return {point.x, point.y - by, point.z}; }

// A figure's face is its template's +z, which is -z here, so its back is what points at the target.
void TurnFaceTo(const Ref<SceneObject>& figure, Vector3 target) {
  // Twice the position minus the target is the target mirrored through the figure: from x = 1 with
  // a target at x = 3 it looks at -1, which leaves its back towards 3.
  const Vector3 at = figure->Position();
  figure->LookAt(at * 2 - target);
}

}  // namespace

void TokenFindManager::Awake() {
  MonoSingleton<TokenFindManager>::Awake();
  _blackHoleTemplate = Object()->Get("blackHoleTemplate").AsString();
  _portalTemplate = Object()->Get("portalTemplate").AsString();
  GroundSpot = SceneObject::FindAnywhere("GroundSpot");
  _pibboSpawnPos = SceneObject::FindAnywhere("PibboSpawnPos");
  CoinEffectPos = SceneObject::FindAnywhere("CoinEffectPos");
  // Without an "ARCamera" both references stay null, which is why their users test them first.
  if (const Ref<SceneObject> camera = SceneObject::FindAnywhere("ARCamera")) {
    ArCamera = camera->GetComponent<Camera>();
    ARCamPhysicsRaycaster = camera->GetComponent<PhysicsRaycaster>();
  }
}

// Three portals, flat in depth, wait hidden; taps reach none until the search begins.
void TokenFindManager::Start() {
  for (size_t i = 0; i < POOL_SIZE; ++i) {
    const Ref<SceneObject> portal = SceneObject::Instantiate(_blackHoleTemplate);
    // A template that can't be made ends the loop, so the pool may hold fewer than POOL_SIZE
    // portals and has to be walked by its real size.
    if (!portal) break;
    portal->SetLocalScale({0.2f, 0.2f, 0});
    portal->SetActive(false);
    _blackholePool.push_back(portal);
  }
  SetRaycasterEnabled(false);
}

void TokenFindManager::OnDestroy() {
  MonoSingleton<TokenFindManager>::OnDestroy();
  SoundCenter::GetInstance()->BGPauseSound(false);
}

void TokenFindManager::SetRaycasterEnabled(bool enabled) {
  if (ARCamPhysicsRaycaster) ARCamPhysicsRaycaster->SetEnabled(enabled);
}

void TokenFindManager::StartSpawn() { SetPortalEffect(); }

void TokenFindManager::SetPortalEffect() {
  if (GroundSpot) {
    _portalEffect = SceneObject::Instantiate(_portalTemplate);
    if (_portalEffect) {
      _portalEffect->SetPosition(Lowered(GroundSpot->Position(), 0.1f));
      _portalEffect->SetLocalScale(0.3f);
      _portalEffect->SetRotation(Quaternion::Euler({270, 0, 0}));
    }
  }
  // Started even without a ground spot, because the screen waits for IsPibboReady, which this
  // routine sets at its end.
  StartRoutine(SpawnPibbo());
}

Routine TokenFindManager::SpawnPibbo() {
  MyPibbo = SceneObject::Instantiate(PIBBO_PATH);
  if (MyPibbo) {
    if (GroundSpot) MyPibbo->SetPosition(Lowered(GroundSpot->Position(), 0.1f));
    MyPibbo->SetRotation(Quaternion());
    FacePibboToCamera();
    _pibboAnim = MyPibbo->GetComponentInChildren<Animator>();
    if (_pibboAnim) _pibboAnim->LoadController(PIBBO_CONTROLLER);
  }
  // Only hidden, not destroyed: its position is still read for the mascot's way back.
  if (GroundSpot) GroundSpot->SetActive(false);
  co_await Seconds(2);
  EnableSpawnBlackhole = true;
  IdlePibbo();
}

void TokenFindManager::IdlePibbo() {
  IsPibboReady = true;
  if (_portalEffect) _portalEffect->SetActive(false);
}

void TokenFindManager::FacePibboToCamera() {
  if (MyPibbo && ArCamera) TurnFaceTo(MyPibbo, ArCamera->Object()->Position());
}

// Picks a point 1 to 3 units from the origin on the ground plane, on any side, as the angle covers
// the full circle. The height is the origin's plus up to 1.5, but never below 0: an origin at -1
// with a draw of 0.4 gives -0.6, which becomes 0.
Vector3 TokenFindManager::SpawnPoint(Vector3 origin, Vector3 flatForward) const {
  const float angle = Random::Range(0.f, 360.f);
  const float distance = Random::Range(1.f, 3.f);
  const Vector3 offset =
      Quaternion::AngleAxis(angle, Vector3::Up()) * Quaternion::LookRotation(flatForward) * Vector3{0, 0, distance};
  return {origin.x + offset.x, std::max(origin.y + Random::Range(0.f, 1.5f), 0.f), origin.z + offset.z};
}

Ref<SceneObject> TokenFindManager::FirstHiddenBlackhole() const {
  for (const Ref<SceneObject>& portal : _blackholePool) {
    if (portal && !portal->ActiveSelf()) return portal;
  }
  return nullptr;
}

// The whole point is pulled towards the world's origin, not towards the mascot.
void TokenFindManager::PlaceBlackhole(Vector3 point) {
  const Ref<SceneObject> portal = FirstHiddenBlackhole();
  // With every portal already showing, this one is dropped rather than queued, so a wave can bring
  // fewer portals than its row has entries.
  if (!portal) return;
  // With the default factor of 0.95 a point at (2, 1, 0) ends up at (1.9, 0.95, 0), so the height
  // shrinks as well.
  portal->SetPosition(point * BlackholeDistance);
  portal->SetActive(true);
  if (const auto blackhole = portal->GetComponent<BlackHoleTrovi>()) blackhole->PlayPreEffect();
}

// One wave: the camera's direction is read once at the start and flattened, then three portals
// follow, each after a wait of 1 to 3 seconds, so a full wave lasts about 3 to 9 seconds.
Routine TokenFindManager::SpawnBlackhole() {
  EnableSpawnBlackhole = true;
  Vector3 forward = ArCamera ? ArCamera->Object()->Forward() : Vector3::Forward();
  forward.y = 0;
  const Vector3 origin = MyPibbo ? MyPibbo->Position() : Vector3();
  const auto& row = lerpValueList[static_cast<size_t>(Random::Range(0, static_cast<int>(lerpValueList.size())))];
  for (size_t i = 0; i < row.size(); ++i) {
    co_await Seconds(Random::Range(1.f, 3.f));
    // Tested after the wait, so a stop that came during it leaves no late portal behind.
    if (!EnableSpawnBlackhole) co_return;
    PlaceBlackhole(SpawnPoint(origin, forward));
  }
}

// Stopping the routine ends the present wave; clearing the flag also keeps ChangeIdlePibbo from
// starting another one when the mascot is back.
void TokenFindManager::StopSpawningBlackhole() {
  EnableSpawnBlackhole = false;
  SpawnBlackholeCo.Stop();
}

// A hidden portal counts as free again, so this also refills the pool for FirstHiddenBlackhole.
void TokenFindManager::HideAllBlackhole() {
  for (const Ref<SceneObject>& portal : _blackholePool) {
    if (portal) portal->SetActive(false);
  }
}

void TokenFindManager::SetPibboState(int state) {
  if (_pibboAnim) _pibboAnim->SetInteger("State", state);
}

void TokenFindManager::PlayMoveFlyAnim() { SetPibboState(Fly); }

// Returns at once when there is no animator or it is in another state, so callers add a fixed
// pause of their own after it.
Routine TokenFindManager::WaitWhileState(const std::string& state) {
  while (_pibboAnim && _pibboAnim->CurrentState() == state) co_await NextFrame();
}

// Taps are turned off before anything else, so that a second portal can't be picked while the
// mascot is under way.
Routine TokenFindManager::ApproachToBlackhole(bool succeeded, Ref<SceneObject> blackhole) {
  SetRaycasterEnabled(false);
  if (!MyPibbo || !blackhole) co_return;
  const Vector3 first = MyPibbo->Position();
  for (const Ref<SceneObject>& portal : _blackholePool) {
    if (portal && portal != blackhole) portal->SetActive(false);
  }
  SetPibboState(Fly);
  const Vector3 target = Lowered(blackhole->Position(), 0.4f);
  // It stops about four fifths of the way.
  for (float t = 0; t < 0.8f; t += 0.02f) {
    // Turned on each step, and moved from the fixed start point rather than from the last
    // position, so the path stays a straight line. The step of 0.02 is taken per frame, which
    // makes about 40 frames.
    TurnFaceTo(MyPibbo, target);
    MyPibbo->SetPosition(LerpUnclamped(first, target, t));
    co_await NextFrame();
  }
  SetPibboState(Get);
  const Vector3 last = MyPibbo->Position();
  co_await WaitWhileState("Get");
  co_await Seconds(1.2);
  // Not waited for: the caller goes on with the find while the mascot is still flying back.
  StartRoutine(ReposePibbo(last, succeeded));
  // The game clock keeps running during the flight, so time may be up by now, and then the portal
  // is not opened.
  if (RemainedTime > 0) {
    if (const auto portal = blackhole->GetComponent<BlackHoleTrovi>()) portal->PlayOpen(succeeded);
  }
}

Routine TokenFindManager::ReposePibbo(Vector3 lastPos, bool succeeded) {
  SetPibboState(Fly);
  // Without a ground spot both ends are the same point, and the mascot stays where the flight
  // stopped.
  const Vector3 next = GroundSpot ? Lowered(GroundSpot->Position(), 0.3f) : lastPos;
  for (float t = 0; t < 1; t += 0.05f) {
    if (MyPibbo) MyPibbo->SetPosition(LerpUnclamped(lastPos, next, t));
    FacePibboToCamera();
    co_await NextFrame();
  }
  SetPibboState(succeeded ? Win : Lose);
  co_await WaitWhileState(succeeded ? "Win" : "Lose");
  co_await Seconds(2);
  ChangeIdlePibbo();
}

void TokenFindManager::ChangeIdlePibbo() {
  FacePibboToCamera();
  SetRaycasterEnabled(true);
  // The flag is read only now, after the whole way back, so whoever wants another wave has to set
  // it before the mascot is idle again.
  if (EnableSpawnBlackhole) SpawnBlackholeCo = StartRoutine(SpawnBlackhole());
}

Routine TokenFindManager::RaisePibbo() {
  // Growing runs beside the rise and takes longer, about 50 frames against about 10. It also goes
  // on when a missing spot ends the rise.
  StartRoutine(SetPibboScale());
  if (!MyPibbo || !_pibboSpawnPos || !GroundSpot) co_return;
  for (float t = 0; t <= 1; t += 0.1f) {
    FacePibboToCamera();
    MyPibbo->SetPosition(
        LerpUnclamped(Lowered(_pibboSpawnPos->Position(), 0.1f), Lowered(GroundSpot->Position(), 0.1f), t));
    co_await NextFrame();
  }
}

Routine TokenFindManager::SetPibboScale() {
  FacePibboToCamera();
  for (float t = 0; t <= 0.5f; t += 0.01f) {
    if (MyPibbo) MyPibbo->SetLocalScale(t);
    co_await NextFrame();
  }
}

void TokenFindManager::RequestQuizData() {
  auto& api = GetApi<API::GetQuizList>();
  api.CompleteMsg = {this, &TokenFindManager::CompleteCouponListLoad};
  api.Request();
}

// A list without a quiz gives nothing to pick: the screen is told instead, so that it can end the game.
void TokenFindManager::CompleteCouponListLoad(const API::GetQuizListResponse& response) {
  // With no listener the response is dropped, and the quiz chosen before stays as it is.
  if (!QuizeLoadComplete.HasListeners()) return;
  _quizList = response.data;
  if (_quizList.empty()) {
    _selectedQuizIndex = -1;
    QuizListEmpty();
    return;
  }
  _selectedQuizIndex = Random::Range(0, static_cast<int>(_quizList.size()));
  // Filled before the event is raised, since the listener reads the question and later the id from
  // here.
  QuizInfo = _quizList[static_cast<size_t>(_selectedQuizIndex)];
  QuizeLoadComplete();
}

bool TokenFindManager::PickupCoupon() const {
  return Random::Value() <= TokenFindDataManager::SharedData().CouponProbability;
}

// The battery is checked first, so a player without one is not asked about the distance. A known
// stop starts at once; an empty stop id leads to the question, and agreeing goes on with an empty
// spot id.
void TokenFindManager::OnClickRestartGame() {
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) {
    return ShowNoticeOnTop(Format(kNoBattery, batteries->BatteryChargeTimeString()));
  }
  const std::string& stop = SharedGame().TokenStopID;
  if (!stop.empty()) return StartMiningToken(stop);
  // Above any popup that is open, as the battery notice is.
  if (const auto popups = UIPopupManager::Instance()) {
    popups->Show<UINoticePopUp>({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
                                 .Callbacks = {{this, [this] { StartMiningToken({}); }}, nullptr},
                                 .Message = kFarFromSpot},
                                true);
  }
}

void TokenFindManager::StartMiningToken(const std::string& spotID) { MiningToken(spotID); }

}  // namespace Trovi
