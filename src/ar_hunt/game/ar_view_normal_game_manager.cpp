/*
 * Runs a hunt whose monster comes from a single balancing row: it sets up the battle from that
 * row, places the monster, and sends the outcome to the server. The row is read from the shared
 * hand-off. InitGame refuses the hunt when the row is null, which is why the later methods
 * dereference it unchecked. SendGameResult chooses between two commands, and the reply handler of
 * either one ends in ShowResult.
 */
#include "ar_hunt/game/ar_view_normal_game_manager.h"

#include "api/hunt.h"
#include "ar_hunt/battle/battle_state.h"
#include "ar_hunt/game/hunt_results.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "ar_hunt/states/ar_view_state_base.h"
#include "core/player/player_info.h"
#include "core/util/util.h"
#include "engine/scene/time.h"
#include "engine/world/camera.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

// Returns a reference, so SendGameResult's write lands in the player's own data and not in a copy.
auto& TutorialStatus() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status; }

}  // namespace

bool ARViewNormalGameManager::InitGame() {
  if (!ARViewGameManager::InitGame()) return false;
  const HuntHandOff& hunt = HandOff();
  const MonsterBalancingDataTable* row = hunt.NormalGameData;
  MonsterData = row ? Row<MonsterDataTable>(row->monster_no) : nullptr;
  if (!row || !MonsterData) return false;
  _maxHp = static_cast<int>(row->hp);
  MaxGameTime = _remainingGameTime = row->game_play_time_value;
  // The table holds thousandths of a second: a hit_time of 1500 becomes 1.5.
  MaxHitTime = static_cast<float>(row->hit_time) * 0.001f;
  // There is one phase here, so this list and GameGradeDic each hold one entry, at index 0.
  MaxHitTimeArray = {MaxHitTime};
  SetGradeRange();
  // Must follow the lines above, since it reads MonsterData for the prefab and serial number and
  // _maxHp for the HP.
  if (!InitMonster(hunt.UserPosition)) return false;
  if (_uiARView->Object()) {
    HealthTutorialGuideLine = Util::GetChildObject(_uiARView->Object(), "HealthTutorialGuideLine");
    TimeTutorialGuideLine = Util::GetChildObject(_uiARView->Object(), "TimeTutorialGuideLine");
  }
  SetStates(std::make_unique<BattleState>(_uiARView, this));
  return true;
}

bool ARViewNormalGameManager::InitMonster(GeoPoint userPosition) {
  // The bearing is worked out first, so a hunt without one fails before any monster is made.
  const std::optional<float> degree = MonsterDegree(userPosition);
  if (!degree) return false;
  const Ref<SceneObject> monster = MakeMonster(MonsterData->prefab_name);
  if (!monster) return false;
  SetTargetImages(monster, "default");
  const auto normal = monster->GetComponent<ARViewNormalMonster>();
  if (!normal) return false;
  normal->Init(MonsterData->serialno);
  MonsterObject = normal;
  normal->InitHp(_maxHp);
  normal->Show();
  UpdateDispUserInfoPosNRotation(monster, *degree);
  return true;
}

void ARViewNormalGameManager::SetGradeRange() {
  GameGradeDic = {BattleRules::EdgesOf(BattleRules::Timing::Of(*HandOff().NormalGameData))};
}

void ARViewNormalGameManager::BeginPlay() { _uiARView->ChipCount(HandOff().NormalGameData->lp); }

void ARViewNormalGameManager::CalcGuideLineValue(float& perfectLine, float& goodLine) {
  const MonsterBalancingDataTable& row = *HandOff().NormalGameData;
  // The same row feeds SetGradeRange, which keeps the drawn lines and the graded windows on one
  // source.
  GuideLinesOf(row.perfect_max_value, row.good_min_value, perfectLine, goodLine);
}

void ARViewNormalGameManager::SendGameResult() {
  HuntHandOff& hunt = HandOff();
  // Has to be read before the status is set to 1 below; afterwards it would be false for every
  // hunt.
  const bool reportTutorial = hunt.Has(MONSTER_TYPE::Tutorial) && TutorialStatus().monster_hunting == 0;
  BattleRecord record{hunt.GameSessionID,  IsMissionSuccess,   _gameAttackCountLogs, _gameAttackDamageLogs,
                      _clickDeltaTimeLogs, _remainingGameTime, HuntingEndDate()};
  const std::string result = RequestCipher::EncryptedString(NormalResultJson(record));
  if (hunt.Has(MONSTER_TYPE::Mileage)) {
    SendMileageGameResult(result);
  } else {
    SendNoneMileageGameResult(result);
  }
  if (hunt.IsSummoned()) {
    // Marked on sending, without waiting for the reply, so a refused result still leaves the
    // monster marked.
    MarkSummonedMonster(IsMissionSuccess ? SummonedFate::Caught : SummonedFate::Escaped);
  }
  // Any finished hunt counts as the hunting tutorial done, so that no later hunt is guided. Only the guided hunt
  // reports it, once its reply has come.
  _reportTutorial = reportTutorial;
  TutorialStatus().monster_hunting = 1;
}

void ARViewNormalGameManager::SendMileageGameResult(const std::string& result) {
  // Only the command is named; the handler's signature gives SendResult the class and the reply
  // type.
  SendResult<API::FinishedDailyMonster>(result, &ARViewNormalGameManager::CompleteSendMileageGameResult);
}

void ARViewNormalGameManager::SendNoneMileageGameResult(const std::string& result) {
  SendResult<API::FinishMonsterHunt>(result, &ARViewNormalGameManager::CompleteSendNoneMileageGameResult);
}

void ARViewNormalGameManager::ShowResult(HuntResultParam param) {
  if (_reportTutorial) ReportTutorial(2);
  // Cleared so that another call without a new result does not report the tutorial twice.
  _reportTutorial = false;
  ShowHuntResult(param);
}

void ARViewNormalGameManager::CompleteSendNoneMileageGameResult(const API::FinishMonsterHuntResponse& reply) {
  ShowResult(ResultOf(HandOff().NormalGameData->lp, &reply));
}

void ARViewNormalGameManager::CompleteSendMileageGameResult(const API::FinishedDailyMonsterResponse& /*reply*/) {
  // ResultOf takes only the other command's reply type, so null is passed here.
  ShowResult(ResultOf(HandOff().NormalGameData->lp, nullptr));
}

}  // namespace Trovi
