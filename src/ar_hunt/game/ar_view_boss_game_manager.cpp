/*
 * Runs a boss hunt on top of the base game: it loads the boss and its three phase rows, places the
 * figure, and builds the battle state. The base calls InitGame from Awake and goes on to Start's
 * work only if it succeeded. During the battle each graded blow passes through DamageOnMonster,
 * and at the end SendGameResult packs the logs and the remaining time into one encrypted record.
 * The kind of hunt decides which request carries that record and which completion method shows the
 * result.
 */
#include "ar_hunt/game/ar_view_boss_game_manager.h"

#include <algorithm>

#include "api/boss.h"
#include "api/hunt.h"
#include "ar_hunt/battle/boss_battle_state.h"
#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/game/hunt_results.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "core/player/player_info.h"
#include "engine/scene/time.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

// Returns a reference, so an assignment through it changes the player's own data.
auto& TutorialStatus() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status; }

}  // namespace

// The order matters: the base finds the camera, screen and player row, the rows give HP and time,
// and only then can the monster be made. Returning false at any step makes the base tell the
// player and return to the map.
bool ARViewBossGameManager::InitGame() {
  if (!ARViewGameManager::InitGame()) return false;
  const HuntHandOff& hunt = HandOff();
  const BossMonsterDataTable* boss = hunt.BossGameData;
  MonsterData = boss ? Row<MonsterDataTable>(boss->monsterno) : nullptr;
  if (!boss || !MonsterData) return false;
  _maxHp = static_cast<int>(boss->hp);
  MaxGameTime = _remainingGameTime = boss->gameplaytimevalue;
  PhaseDataList.clear();
  for (const uint64_t serial : {boss->phase1balanceno, boss->phase2balanceno, boss->phase3balanceno}) {
    PhaseDataList.push_back(Row<BossMonsterBalancingDataTable>(serial));
  }
  // A phase without its row ends the start here, where the windows would otherwise be read from no row at all.
  if (std::ranges::any_of(PhaseDataList, [](const auto* row) { return row == nullptr; })) return false;
  SetGradeRange();
  if (!InitMonster(hunt.UserPosition)) return false;
  // Built after InitMonster because it takes the finished MonsterObject.
  auto battle = std::make_unique<BossBattleState>(_uiARView, this, MonsterObject.As<ARViewBossMonster>());
  // The plain pointer is taken before the move, since SetStates hands ownership to the base's
  // state array.
  _bossBattleState = battle.get();
  SetStates(std::move(battle));
  return true;
}

bool ARViewBossGameManager::InitMonster(GeoPoint userPosition) {
  const HuntHandOff& hunt = HandOff();
  // Empty when the hand-off's coordinates do not parse as finite numbers; checked before a figure
  // is instantiated.
  const std::optional<float> degree = MonsterDegree(userPosition);
  if (!degree) return false;
  const Ref<SceneObject> monster = MakeMonster(MonsterData->prefab_name);
  if (!monster) return false;
  _edgeFlashEffect = monster->GetComponentInChildren<EdgeFlashEffect>();
  _targetImgName = TargetImageOf(*hunt.BossGameData);
  SetTargetImages(monster, _targetImgName);
  const auto bossMonster = monster->GetComponent<ARViewBossMonster>();
  if (!bossMonster) return false;
  bossMonster->Init(hunt.BossGameData->monsterno);
  MonsterObject = bossMonster;
  bossMonster->InitHp(_maxHp);
  bossMonster->Show();
  // Sets x and z only and keeps the figure's height. With a degree of 90 and a heading of 90 the
  // turn is 0, so the boss stands 7.5 units from the camera along the forward axis.
  UpdateDispUserInfoPosNRotation(monster, *degree);
  return true;
}

// Fills both lists in the order of PhaseDataList, so that one phase index fits all three;
// CheckGrade picks its window by that index. The rows must be non-null, which InitGame checks
// first.
void ARViewBossGameManager::SetGradeRange() {
  MaxHitTimeArray.clear();
  GameGradeDic.clear();
  for (const BossMonsterBalancingDataTable* row : PhaseDataList) {
    const BattleRules::Timing timing = BattleRules::Timing::Of(*row);
    MaxHitTimeArray.push_back(timing.hitTime);
    GameGradeDic.push_back(BattleRules::EdgesOf(timing));
  }
}

void ARViewBossGameManager::BeginPlay() {
  // The boss hunt has no AR switch: a boss event's result always carries its picture.
  if (const Ref<SceneObject> toggle = SceneObject::FindAnywhere("AROnOff_Toggle")) toggle->SetActive(false);
}

// The lines are drawn from the first phase alone. A perfectmaxvalue of 50 gives 1 - 0.8 * 0.5 =
// 0.6, and a goodminvalue of 20 gives 1 - 0.8 * 0.2 = 0.84.
void ARViewBossGameManager::CalcGuideLineValue(float& perfectLine, float& goodLine) {
  const BossMonsterBalancingDataTable& row = *PhaseDataList.front();
  GuideLinesOf(row.perfectmaxvalue, row.goodminvalue, perfectLine, goodLine);
}

// The base deals the damage first, so the phase check comes after the blow has been taken.
// DamageCounterAttack calls TakeDamage itself and does not pass through here.
void ARViewBossGameManager::DamageOnMonster(GRADE grade, bool criticalDamage) {
  ARViewGameManager::DamageOnMonster(grade, criticalDamage);
  if (_edgeFlashEffect) _edgeFlashEffect->Flash();
  if (_bossBattleState) _bossBattleState->CheckPhase();
}

void ARViewBossGameManager::SendGameResult() {
  HuntHandOff& hunt = HandOff();
  if (hunt.Has(MONSTER_TYPE::Tutorial)) {
    TutorialStatus().monster_boss = 1;
    ReportTutorial(5);
  }
  // The last tick or a counter blow can take the clock below zero: 0.01 s less a 0.016 s frame
  // leaves -0.006. It is raised to 0 before the record is built, and before the result screen
  // casts it to an unsigned number.
  if (_remainingGameTime <= 0) _remainingGameTime = 0;
  const BossGameResultData record{hunt.GameSessionID,  IsMissionSuccess,   _gameAttackCountLogs, _gameAttackDamageLogs,
                                  _clickDeltaTimeLogs, _remainingGameTime, HuntingEndDate()};
  const std::string result = RequestCipher::EncryptedString(BossResultJson(record));
  // Mileage is tested first, so it decides the request even if a pin type is set as well.
  if (hunt.Has(MONSTER_TYPE::Mileage)) {
    SendMileageGameResult(result);
  } else if (hunt.Has(MONSTER_TYPE::Random) || hunt.Has(MONSTER_TYPE::Fix)) {
    SendMapPinMonsterGameResult(result);
  } else {
    SendNoneMileageGameResult(result);
  }
  // Done as soon as the result is handed over for sending; the fate depends on the battle alone,
  // not on the reply.
  if (hunt.Has(MONSTER_TYPE::Random)) {
    MarkSummonedMonster(IsMissionSuccess ? SummonedFate::Caught : SummonedFate::Escaped);
  }
}

void ARViewBossGameManager::SendMileageGameResult(const std::string& result) {
  SendResult<API::FinishedDailyMonster>(result, &ARViewBossGameManager::CompleteSendMileageGameResult);
}

void ARViewBossGameManager::SendMapPinMonsterGameResult(const std::string& result) {
  SendResult<API::FinishMonsterHunt>(result, &ARViewBossGameManager::CompleteRandomPinGameResult);
}

void ARViewBossGameManager::SendNoneMileageGameResult(const std::string& result) {
  // The picture has to be in the request before SendResult. Its bytes are the 128 by 128 PNG that
  // RenderToTexture stored last.
  GetApi<API::FinishedBossEventGame>().RequestData().picture = {_screenShotData, "BossScreenShot.png", "image/png"};
  SendResult<API::FinishedBossEventGame>(result, &ARViewBossGameManager::CompleteSendNoneMileageGameResult);
}

void ARViewBossGameManager::CompleteSendNoneMileageGameResult(const API::FinishedBossEventGameResponse& reply) {
  // Set by hand because this path does not go through ResultOf, which does it for the other two.
  // Left false, WaitForResult would treat the answered request as failed and show the back button.
  _resultAnswered = true;
  const int damage = GetTotalDamageScore();
  // Scores and rank come from the reply, while damage and time are the game's own. A damage of
  // 1200 gives a NearBonus of another 1200 when game_distance_type is 1, otherwise 0; a remaining
  // time of 12.7 is shown as 12.
  ShowBossResult({.Result = static_cast<uint8_t>(IsMissionSuccess ? 1 : 0),
                  .BestScore = reply.best_score,
                  .NewScore = reply.is_new_score,
                  .CurScore = reply.live_score,
                  .DefaultScore = static_cast<uint64_t>(damage),
                  .RemainTime = static_cast<uint16_t>(_remainingGameTime),
                  .TimeBonus = 100,
                  .NearBonus = reply.game_distance_type == 1 ? static_cast<uint64_t>(damage) : 0,
                  .TotalCatchingCount = reply.grip_count,
                  .CatchingPoint = 30,
                  .MyRankChangeType = reply.my_rank_alter,
                  .MyRank = reply.my_rank});
}

// With no reply passed on, the result holds just success or failure and the boss's lp.
void ARViewBossGameManager::CompleteSendMileageGameResult(const API::FinishedDailyMonsterResponse& /*reply*/) {
  ShowHuntResult(ResultOf(HandOff().BossGameData->lp, nullptr));
}

// ResultOf reads the reply only for a Fix hunt; for a Random one the coupon fields keep their
// defaults.
void ARViewBossGameManager::CompleteRandomPinGameResult(const API::FinishMonsterHuntResponse& reply) {
  // The reply is handed on, as for a store monster: without it a store boss that paid a coupon told of points.
  ShowHuntResult(ResultOf(HandOff().BossGameData->lp, &reply));
}

}  // namespace Trovi
