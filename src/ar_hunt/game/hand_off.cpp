/*
 * Carries a hunt from a start command's reply into its AR scene, and back to the map. The Take
 * functions copy the reply's session and monster place into the one hand-off that CurrentHunt()
 * returns; EnterScene then adds the player's place, the type flags and the table row, and changes
 * the scene. The Enter functions differ in their flags, in the source of the player's place and in
 * whether they take the session themselves. On the way out, the same flags decide whether a pin is
 * marked and whether the mileage effect is set.
 */
#include "ar_hunt/game/hand_off.h"

#include "api/boss.h"
#include "api/hunt.h"
#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "main/home/ui_home_page.h"
#include "net/command/web_net_manager.h"
#include "net/tables/lookups.h"
#include "platform/location.h"
#include "records/hunt.h"

namespace Trovi {
namespace {

using enum HuntHandOff::MONSTER_TYPE;
using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

const auto& TutorialStatus() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status; }

// Each hunt takes the player's place from the request that started it, a daily hunt (whose request has none) from the
// last fix: the last summoned hunt's place, kept for every later hunt, pointed the monster away from where the
// player stands now, and a run without one pointed it from (0, 0).
template <class StartCommand>
GeoPoint PositionSentBy() {
  // Reads the request kept by the command itself, so StartCommand must be the command whose reply
  // is being handled.
  const auto& request = GetApi<StartCommand>().RequestData();
  const auto lng = ParseDouble(request.user_lng);
  const auto lat = ParseDouble(request.user_lat);
  // Longitude comes first in a GeoPoint. If either text fails to parse, both are dropped rather
  // than mixing a real coordinate with a default one.
  return lng && lat ? GeoPoint(*lng, *lat) : GeoPoint();
}

// Without a location service the place is a default GeoPoint, and the hunt still starts.
GeoPoint LastGpsPosition() {
  const Location* location = TryUse<Location>();
  return location ? location->LastFix().place : GeoPoint();
}

void TakeSession(const API::HuntStartResponse& reply) {
  HuntHandOff& hunt = CurrentHunt();
  hunt.GameSessionID = reply.game_session_id;
  hunt.MonsterLat = reply.monster_lat;
  hunt.MonsterLng = reply.monster_lng;
}

// Once the session and the place are written.
void EnterScene(const API::HuntStartResponse& reply, MONSTER_TYPE type, GeoPoint user) {
  HuntHandOff& hunt = CurrentHunt();
  hunt.UserPosition = user;
  // Written before the test below, since Has reads CurMonsterType: with the old type still there,
  // the choice of row and scene would follow the previous hunt.
  hunt.CurMonsterType = type;
  if (hunt.Has(Boss)) {
    hunt.BossGameData = Row<BossMonsterDataTable>(reply.serialno);
  } else {
    // One row pointer is written per hunt. The other keeps what an earlier hunt left, so readers
    // must go by the Boss flag and not by a null test.
    hunt.NormalGameData = Row<MonsterBalancingDataTable>(reply.serialno);
  }
  // Last, so that the new scene finds the hand-off complete.
  SceneController::GetInstance()->ChangeScene(hunt.Has(Boss) ? SCENE_GENRE::ArViewBossScene : SCENE_GENRE::ArViewScene);
}

void Enter(const API::HuntStartResponse& reply, MONSTER_TYPE type, GeoPoint user) {
  TakeSession(reply);
  EnterScene(reply, type, user);
}

// A monster_type of 1 is a normal monster and 2 a boss. Other values return before EnterScene,
// leaving the type, row and player's place of the earlier hunt untouched.
template <class Reply>
bool EnterByMonsterType(const Reply& reply, MONSTER_TYPE normal, MONSTER_TYPE boss, GeoPoint user) {
  if (reply.monster_type != 1 && reply.monster_type != 2) return false;
  EnterScene(reply, reply.monster_type == 1 ? normal : boss, user);
  return true;
}

}  // namespace

// Has is true when at least one of the given flags is set. So Noraml and Boss | Random count as
// summoned, while Noraml | Fix, Boss | Fix and Mileage do not.
bool HuntHandOff::IsSummoned() const { return Has(Noraml | Random) && !Has(Fix); }

// The flag alone is not enough: once the player's status says the step is done, a Tutorial hunt no
// longer counts as guided.
bool HuntHandOff::IsHuntingTutorial() const { return Has(Tutorial) && !Has(Boss) && !TutorialStatus().monster_hunting; }

bool HuntHandOff::IsBossTutorial() const { return Has(Tutorial) && Has(Boss) && !TutorialStatus().monster_boss; }

HuntHandOff& CurrentHunt() { return PerRun<HuntHandOff>(); }

bool EnterSummonedScene(const API::StartMonsterHuntResponse& reply) {
  // Does not call TakeSession; without the caller's own writing, the scene would run under the
  // previous hunt's session.
  return EnterByMonsterType(reply, Noraml, Boss | MONSTER_TYPE::Random, PositionSentBy<API::StartMonsterHunt>());
}

void TakeFixedStart(const API::GetRandomMonsterResponse& reply) {
  TakeSession(reply);
  // An is_coupon of 0 becomes LP and 1 becomes Coupon, so the order of the enum's members must
  // stay in step with the reply.
  CurrentHunt().CurFixedMonsterHuntingType = static_cast<HuntHandOff::FixedMonsterHuntingType>(reply.is_coupon);
  CurrentHunt().FixedMonsterCouponData = reply.coupon_info;
}

bool EnterFixedScene(const API::GetRandomMonsterResponse& reply) {
  return EnterByMonsterType(reply, Noraml | Fix, Boss | Fix, PositionSentBy<API::GetRandomMonster>());
}

bool EnterFixedHunt(const API::GetRandomMonsterResponse& reply) {
  TakeFixedStart(reply);
  return EnterFixedScene(reply);
}

bool EnterDailyHunt(const API::StartDailyMonsterResponse& reply) {
  TakeSession(reply);
  // Mileage goes without Noraml, which keeps a daily monster out of both IsSummoned and the
  // mileage rule in ApplyLeavingRule.
  return EnterByMonsterType(reply, Mileage, Boss | Mileage, LastGpsPosition());
}

void EnterBossEventHunt(const API::HuntStartResponse& reply) {
  // Both choices hold Boss, so the reply's monster_type is not consulted and the boss scene opens
  // either way. Tutorial is added while the player's boss step is still open.
  Enter(reply, TutorialStatus().monster_boss ? Boss : Boss | Tutorial, PositionSentBy<API::StartBossEventGame>());
}

void TakeTutorialStart(const API::StartMonsterHuntResponse& reply) { TakeSession(reply); }

void EnterTutorialScene(const API::StartMonsterHuntResponse& reply) {
  // Tutorial without Boss makes EnterScene look up a normal monster's row.
  EnterScene(reply, Tutorial, PositionSentBy<API::StartMonsterHunt>());
}

void EnterTutorialHunt(const API::StartMonsterHuntResponse& reply) {
  TakeTutorialStart(reply);
  EnterTutorialScene(reply);
}

void MarkSummonedMonster(SummonedFate fate) {
  SummonedMonsterCache* cache = TryUse<SummonedMonsterCache>();
  API::RenewalMonsterPositionResponse* monsters = cache ? cache->Monsters() : nullptr;
  const int64_t index = CurrentHunt().MonsterIdx;
  // The list may have been replaced or emptied since the hunt began, so the index is checked
  // against its present size; a monster that is no longer there is skipped silently.
  if (!monsters || index < 0 || static_cast<size_t>(index) >= monsters->summon_random_monster.size()) return;
  monsters->summon_random_monster[static_cast<size_t>(index)].is_status = static_cast<uint8_t>(fate);
}

void ApplyLeavingRule() {
  const HuntHandOff& hunt = CurrentHunt();
  if (hunt.IsSummoned()) MarkSummonedMonster(SummonedFate::Escaped);
  // Daily, boss event and tutorial hunts have none of these flags, so they leave the effect's
  // setting as it was.
  if (hunt.Has(Noraml | MONSTER_TYPE::Random | Fix))
    UIMileagePanel::EnableMileageEffect() = PlayerInfo::GetInstnace()->CurMileage() != UIMileagePanel::MAX_MILEAGE;
}

void ReturnToMap() {
  // Set before the scene change, so that the main scene finds the request when it opens.
  UIHomePage::OpenMapPopUp() = true;
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

}  // namespace Trovi
