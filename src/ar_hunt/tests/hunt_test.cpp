/*
 * Drives a hunt from the server request to the battle on behalf of the hunt tests. A start method
 * sends its request, whose reply handler enters the hunt, and WaitForTheSearch then stores the
 * scene's manager in `game`. The later steps read that member, so the order is start,
 * FindAndTapMonster, WaitForBattle, and then the marker helpers.
 */
#include "ar_hunt/tests/hunt_test.h"

#include "api/boss.h"
#include "api/hunt.h"
#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/states/hunt_states.h"
#include "core/sound/sound_center.h"
#include "engine/scene/audio.h"
#include "engine/world/camera.h"
#include "net/command/web_net_manager.h"
#include "platform/motion.h"

namespace Trovi {
namespace {

constexpr const char* kCityHallLat = "37.5666";
constexpr const char* kCityHallLng = "126.9784";

}  // namespace

// Equal minimum and maximum attack power remove the spread from the damage. The table is patched
// before signing in, so that the session starts with these values.
void HuntTest::SetUp() {
  server.PatchState(R"({"content": {"tables/PlayerDataTable": {"player_data_arr": [{"serialno": 1,
      "attack_power_min": 100, "attack_power_max": 100, "good_value": 60, "great_value": 100, "perfect_value": 150,
      "perfect_combo_count": 3, "perfect_combo_value": 300, "counter_damage_value": 200}]}}})");
  SignIn();
  // The fixture keeps a share of the popups object, so tests can read what was shown after the
  // game has used it.
  Provide<HuntResultPopups>(results);
}

Ref<ARViewGameManager> HuntTest::WaitForTheSearch() {
  app->WaitUntil([] {
    // There is no manager until the hunt's scene exists, so null counts as not ready yet.
    const auto manager = ARViewGameManager::Instance();
    return manager && manager->CurStateType == ARViewGameManager::STATE::FindingMonster;
  });
  return game = ARViewGameManager::Instance();
}

Ref<ARViewGameManager> HuntTest::StartStoreMonster() {
  RequestStoreMonster();
  return WaitForTheSearch();
}

void HuntTest::RequestStoreMonster() {
  auto& api = GetApi<API::GetRandomMonster>();
  api.RequestData().monster_idx = 1;
  api.RequestData().user_lat = kCityHallLat;
  api.RequestData().user_lng = kCityHallLng;
  // The handler is set before the request goes out, so the reply finds it in place.
  api.CompleteMsg = {this, [](const API::GetRandomMonsterResponse& reply) { EnterFixedHunt(reply); }};
  api.Request();
}

Ref<ARViewGameManager> HuntTest::StartBossEvent() {
  auto& api = GetApi<API::StartBossEventGame>();
  api.RequestData().boss_evt_no = 1;
  api.RequestData().spot_idx = 1;
  api.RequestData().user_lat = "37.5669";
  api.RequestData().user_lng = "126.9737";
  api.CompleteMsg = {this, [](const API::StartBossEventGameResponse& reply) { EnterBossEventHunt(reply); }};
  api.Request();
  return WaitForTheSearch();
}

void HuntTest::FindAndTapMonster() {
  const Ref<SceneObject> camera = game->ArCamera->Object();
  const Ref<SceneObject> monster = game->MonsterObject->Object();
  // The phone is turned along the line from camera to monster; the search reaches Matching only
  // while it is the current state, hence the cast that may give null.
  Use<platform::PhoneAim>().LookAlong(monster->Position() - camera->Position(), camera->Rotation());
  app->WaitUntil([&] {
    const auto* finding = dynamic_cast<FindingMonsterStateBase*>(game->CurrentState());
    return finding && finding->CurSubState() == FindingMonsterStateBase::SUB_STATE::Matching;
  });
  app->Wait(1.2);
  // The screen point is computed after the pause, so the tap lands where the monster is at that
  // moment.
  const Vector3 point = game->ArCamera->WorldToScreen(monster->Position());
  app->TapAt({point.x, point.y});
  app->WaitUntil([&] { return game->CurStateType == ARViewGameManager::STATE::Battle; }, 5);
}

void HuntTest::WaitForBattle() {
  // The notice (1 s and 3 s) and the countdown (6 s) of a normal hunt; a boss counts down at once.
  app->Wait(CurrentHunt().Has(HuntHandOff::MONSTER_TYPE::Boss) ? 6.5 : 10.5);
}

bool HuntTest::Playing(std::string_view clip) {
  for (const Ref<AudioSource>& source : SoundCenter::GetInstance()->Object()->GetComponentsInChildren<AudioSource>()) {
    if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip) return true;
  }
  return false;
}

Ref<ARViewMarker> HuntTest::LiveMarker() const {
  for (const Ref<ARViewMarker>& marker : game->Screen()->MarkerScripts) {
    // Marker slots may be null, and a resolved marker can still be active, so both are passed
    // over.
    if (marker && marker->Object()->ActiveSelf() && !marker->IsResolved()) return marker;
  }
  return nullptr;
}

Ref<ARViewMarker> HuntTest::FirstStoreHuntMarker() {
  StartStoreMonster();
  FindAndTapMonster();
  WaitForBattle();
  app->WaitUntil([&] { return LiveMarker() != nullptr; }, 10);
  return LiveMarker();
}

void HuntTest::PressMarkerAt(float remaining) {
  app->WaitUntil([&] { return LiveMarker() != nullptr; }, 10);
  // The marker is held in a local, so the wait and the press concern the same one even if another
  // appears meanwhile.
  const Ref<ARViewMarker> marker = LiveMarker();
  app->WaitUntil([&] { return marker->MarkerTimer() <= remaining; }, 5);
  marker->OnButtonDown();
}

Json HuntTest::LastResult(const std::string& code) const {
  return server.LastRequest(code).entry["deciphered"]["result"];
}

HuntHandOff& HuntTest::HandOffHunt(HuntHandOff::MONSTER_TYPE type, const std::string& session) {
  // This is the shared record itself, so what a caller changes through the returned reference is
  // what the scene will read.
  HuntHandOff& hunt = CurrentHunt();
  hunt.CurMonsterType = type;
  hunt.GameSessionID = session;
  hunt.MonsterLat = "37.5669";
  hunt.MonsterLng = "126.9737";
  hunt.MonsterIdx = 1;
  return hunt;
}

void HuntTest::EnterAnswering(SCENE_GENRE scene, const std::string& code, const std::string& reply) {
  // The log, the prepared reply and the results are all reset before the scene changes, so
  // whatever a test finds afterwards comes from this hunt.
  server.ClearLog();
  server.Reply(code, reply);
  results->hunt.reset();
  results->boss.reset();
  SceneController::GetInstance()->ChangeScene(scene);
  WaitForTheSearch();
}

}  // namespace Trovi
