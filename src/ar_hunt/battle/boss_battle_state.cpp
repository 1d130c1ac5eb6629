/*
 * Extends the battle with counter attacks and HP phases. Each ordinary marker put out is counted,
 * and when the count reaches the phase's current list entry the boss attacks; its attack events
 * then put out the nodes, and an end event leads back to Battle after a pause. A drop in HP can
 * instead start a phase change, in which a routine waits for the boss's animations before the
 * fight goes on. _curPhase counts from 1 and picks the lists and hit delay at _curPhase - 1. The
 * event handlers are connected only between EnterState and ExitState.
 */
#include "ar_hunt/battle/boss_battle_state.h"

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/battle_rules.h"
#include "ar_hunt/game/hunt_tutorial.h"
#include "ar_hunt/monsters/ar_boss_monster_states.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/tutorial/hunt_tutorials.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/world/camera.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using BossState = ARViewBossMonster::AnimationState;

const HuntHandOff& Hunt() { return CurrentHunt(); }

}  // namespace

BossBattleState::BossBattleState(Ref<HuntScreen> uiArView, Ref<ARViewGameManager> manager,
                                 Ref<ARViewBossMonster> bossMonster)
    : BattleState(uiArView, manager), _bossMonster(bossMonster) {
  const BossMonsterDataTable* boss = Hunt().BossGameData;
  if (!boss) return;
  const std::array<uint64_t, 3> rows = {boss->phase1balanceno, boss->phase2balanceno, boss->phase3balanceno};
  // A balancing row that is not found leaves both lists of its phase empty, and a phase with empty
  // lists makes no counter attacks.
  for (size_t phase = 0; phase < rows.size(); ++phase) {
    if (const auto* row = Row<BossMonsterBalancingDataTable>(rows[phase])) {
      _phaseCounterListDic[phase] = row->counterlist;
      _phaseAnimListDic[phase] = row->counteranimlist;
    }
  }
}

// The events come from static accessors and do not belong to this battle, so they have to be
// disconnected by hand on exit. A handler added in the first half needs its matching removal in
// the second.
void BossBattleState::Subscribe(bool on) {
  auto& start = ARBossMonsterAttackState::StartNodeEvent();
  auto& attackEnd = ARBossMonsterAttackState::EndAttackEvent();
  auto& nodeEnd = ARViewMarker::EndCounterAttackNodeEvent();
  auto& success = ARViewMarker::SuccessCounterAttackEvent();
  auto& emotion = ARBossMonsterEmotionState::EndEmotionAnimEvent();
  if (on) {
    start.Add(this, &BossBattleState::VisibleNode);
    attackEnd.Add(this, &BossBattleState::EndCounterAttack);
    // The end of the boss's attack and the end of the marker nodes share one handler, so either of
    // them leads back to the fight.
    nodeEnd.Add(this, &BossBattleState::EndCounterAttack);
    success.Add(this, &BossBattleState::SuccessCounterAttack);
    emotion.Add(this, &BossBattleState::EndEmotion);
  } else {
    start.Remove(this, &BossBattleState::VisibleNode);
    attackEnd.Remove(this, &BossBattleState::EndCounterAttack);
    nodeEnd.Remove(this, &BossBattleState::EndCounterAttack);
    success.Remove(this, &BossBattleState::SuccessCounterAttack);
    emotion.Remove(this, &BossBattleState::EndEmotion);
  }
}

void BossBattleState::EnterState() {
  BattleState::EnterState();
  if (_uiArView->GameExitBtn) _uiArView->GameExitBtn->SetActive(false);
  _uiArView->HideAllCatchingImgs();
  for (const Ref<SceneObject>& line : _uiArView->Goodline) {
    if (line) line->SetActive(false);
  }
  // The markers' roots draw nothing and the battle panel takes no taps, so neither has a look or a catcher to turn off.
  Subscribe(true);
}

void BossBattleState::ExitState() {
  BattleState::ExitState();
  Subscribe(false);
}

void BossBattleState::UpdateState() {
  BattleState::UpdateState();
  // The base update returns early outside Battle, so the clock is read here for the time of a
  // counter attack. During a phase change neither call reads it.
  if (_curSubState == SUB_STATE::CounterAttack) UpdateTimer();
}

void BossBattleState::InitMarker() {
  const auto& scripts = _uiArView->MarkerScripts;
  const auto index = static_cast<size_t>(_monoBehaviour->CurMarkerIdx);
  if (index < scripts.size() && scripts[index]) {
    // The marker takes a phase index from 0, so phase 2 is passed as 1.
    scripts[index]->SetUp(_curPhase - 1, _curSubState == SUB_STATE::CounterAttack);
  }
}

// Takes the delay from the current phase's row, in milliseconds: 250 gives 0.25 s. A phase without
// a row has no delay.
float BossBattleState::HitDelaySeconds() const {
  const auto& phases = _monoBehaviour->PhaseDataList;
  const auto index = static_cast<size_t>(_curPhase - 1);
  return index < phases.size() && phases[index] ? static_cast<float>(phases[index]->hitdelaytime) * 0.001f : 0.f;
}

// Relies on SelectMovingMarker having just stored the index of a marker that exists. If there is
// no place to put it, the marker stays where it last stood.
void BossBattleState::SetMarkerPos() {
  const auto index = static_cast<size_t>(_monoBehaviour->CurMarkerIdx);
  if (index >= _uiArView->MarkerObjList.size()) return;
  const Ref<SceneObject> marker = _uiArView->MarkerObjList[index];
  if (_curSubState == SUB_STATE::CounterAttack) {
    const Ref<SceneObject> panel = _uiArView->GameBGPanel;
    const auto& camera = _monoBehaviour->ArCamera;
    if (!panel || !camera || !_curDummyPos) return;
    // The dummy is a point in the world and the marker lives on a panel, so the position goes from
    // world to screen and from there into the panel's own coordinates.
    const Vector3 screen = camera->WorldToScreen(_curDummyPos->Position());
    const Vector3 local = panel->WorldToLocal({screen.x, screen.y, 0});
    marker->SetLocalPosition({local.x, local.y, -100});
    return;
  }
  const SceneObject::List& places = _uiArView->RandomMarkerPosList;
  if (places.empty()) return;
  const Ref<SceneObject> place = places[static_cast<size_t>(Random::Range(0, static_cast<int>(places.size())))];
  if (place) marker->SetPosition(place->Position());
}

int BossBattleState::CounterListEntry() const {
  const auto& list = _phaseCounterListDic[static_cast<size_t>(_curPhase - 1)];
  return _curCounterListIdx < list.size() ? list[_curCounterListIdx] : 0;
}

// Runs once for each marker put out outside a counter attack. With a list of 5 and 3, the fifth
// marker brings the first attack, and the third one counted after it brings the second. An entry
// of 0 means no attack and also keeps the remainder below from dividing by zero.
void BossBattleState::CalcNodeCount() {
  ++_nodeCount;
  const int n = CounterListEntry();
  if (n == 0) return;
  // Has to come before StartCounterAttack, which resets the count and moves the list index that
  // the guide compares.
  if (_curPhase == 1) SetTutorialUI();
  if (_nodeCount % n == 0) StartCounterAttack();
}

void BossBattleState::StartCounterAttack() {
  const auto& attacks = _phaseAnimListDic[static_cast<size_t>(_curPhase - 1)];
  // A phase without attacks to draw from makes no counter attack.
  if (attacks.empty() || !_bossMonster) return;
  _nodeCount = 0;
  ++_curCounterListIdx;
  _monoBehaviour->CounterAttackDamageList.clear();
  const uint8_t attack = attacks[static_cast<size_t>(Random::Range(0, static_cast<int>(attacks.size())))];
  _bossMonster->ChangeState(BossState::ATTACK_STATE, std::to_string(attack));
  ChangeSubState(SUB_STATE::CounterAttack);
  InitCounterIdx();
  // An attack without node moments puts out no node, so nothing would report the marker hidden here as done.
  if (_monoBehaviour->TotalCounterAttackCount == 0) _enableMovingMarker = false;
}

// Starts the list over once its last entry is used: with two entries, index 2 becomes 0.
void BossBattleState::InitCounterIdx() {
  if (_curCounterListIdx == _phaseCounterListDic[static_cast<size_t>(_curPhase - 1)].size()) _curCounterListIdx = 0;
}

void BossBattleState::EnterSubState(SUB_STATE subState) {
  switch (subState) {
    case SUB_STATE::CounterAttack:
      _monoBehaviour->HideAllEffects();
      _monoBehaviour->SuccessCounterAttack = true;
      // Stays false until Battle is entered again; meanwhile nodes come from VisibleNode, not from
      // UpdateState.
      _visibleNode = false;
      HideAllMarkers();
      break;
    case SUB_STATE::PhaseChange:
      _nodeCount = 0;
      _monoBehaviour->SuccessCounterAttack = true;
      HideAllMarkers();
      InitPerfectline();
      break;
    default:
      // The other sub-states keep the base behaviour; without this call the notice, the countdown
      // and the fight would not start.
      BattleState::EnterSubState(subState);
      break;
  }
}

// Puts out one counter attack node when the boss's attack asks for it. It does not look at
// _enableMovingMarker, so a node can come while an earlier one is still out.
void BossBattleState::VisibleNode(Ref<SceneObject> dummyPos) {
  // A timeline naming a dummy that the model lacks would show the node wherever that marker last stood; it goes on the
  // boss itself.
  _curDummyPos = dummyPos ? dummyPos : (_bossMonster ? _bossMonster->Object() : nullptr);
  SelectMovingMarker();
  _nodeCount = 0;
}

// Only plays the boss's damage reaction and resets the counter attack's values; the sub-state
// changes later, through EndCounterAttack.
void BossBattleState::SuccessCounterAttack() {
  Time::SetScale(1);
  _monoBehaviour->CurCounterAttackCount = 0;
  _monoBehaviour->SuccessCounterAttack = true;
  if (_bossMonster) _bossMonster->ChangeState(BossState::DAMAGE_STATE, "");
}

void BossBattleState::EndCounterAttack() {
  Time::SetScale(1);
  _monoBehaviour->CurCounterAttackCount = 0;
  _visibleNode = false;
  InitPerfectline();
  // A phase change has its own routine that returns to Battle, so a counter attack ending in the
  // middle of it must not start a second way back.
  if (_curSubState != SUB_STATE::PhaseChange) _monoBehaviour->StartRoutine(WaitSeconds(SUB_STATE::Battle, 1.0));
}

void BossBattleState::EndEmotion() { ChangeSubState(SUB_STATE::Battle); }

Routine BossBattleState::WaitSeconds(SUB_STATE nextState, double waitTime) {
  double waited = 0;
  // Counts unscaled time, so a stopped or slowed game does not hold it up. It ends only once the
  // time is exceeded: for 1.0 with frames of 0.25 s it takes five frames.
  while (waited <= waitTime) {
    waited += Time::UnscaledDelta();
    co_await NextFrame();
  }
  ChangeSubState(nextState);
}

void BossBattleState::InitPerfectline() {
  // The two lists are checked separately, so one may be shorter than the other or have gaps.
  const auto index = static_cast<size_t>(_monoBehaviour->CurMarkerIdx);
  if (index < _uiArView->Goodline.size() && _uiArView->Goodline[index]) _uiArView->Goodline[index]->SetActive(false);
  if (index < _uiArView->Perfectline.size() && _uiArView->Perfectline[index]) {
    _uiArView->Perfectline[index]->SetActive(true);
  }
}

void BossBattleState::CheckPhase() {
  const BossMonsterDataTable* boss = Hunt().BossGameData;
  const auto& monster = _monoBehaviour->MonsterObject;
  if (!boss || !monster) return;
  const int phase = BattleRules::PhaseAt(*boss, monster->MaxHp, monster->Hp());
  // The battle starts in phase 1 and is never sent back to it. Phases may be skipped: a reading of
  // 3 during phase 1 goes straight to 3.
  if (phase > 1 && phase != _curPhase) ChangePhase(static_cast<uint8_t>(phase));
}

// Takes the current marker away and blocks new ones. _curPhase keeps its old value here;
// WaitChangePhaseMotion sets it once the emotion starts.
void BossBattleState::ChangePhase(uint8_t phase) {
  const auto index = static_cast<size_t>(_monoBehaviour->CurMarkerIdx);
  if (index < _uiArView->MarkerObjList.size() && _uiArView->MarkerObjList[index]) {
    _uiArView->MarkerObjList[index]->SetActive(false);
  }
  _visibleNode = false;
  _monoBehaviour->SuccessCounterAttack = true;
  ChangeSubState(SUB_STATE::PhaseChange);
  _monoBehaviour->StartRoutine(WaitChangePhaseMotion(phase));
}

Routine BossBattleState::WaitChangePhaseMotion(uint8_t phase) {
  const Ref<ARViewBossMonster> boss = _bossMonster;
  if (!boss) co_return;
  // A boss still attacking or emoting brings no hit animation, whose time reads -1, so the wait would never end and the
  // battle would stand with its markers hidden: its return to idle ends the wait too.
  if (boss->StateType() != BossState::IDLE_STATE) {
    co_await Until([&] {
      return !boss || boss->GetDamageAniNormalizeTime() > 0.5f || boss->StateType() == BossState::IDLE_STATE;
    });
  }
  if (!boss) co_return;
  // Emotions are numbered from the first change, so entering phase 2 plays "1" and entering phase
  // 3 plays "2".
  boss->ChangeState(BossState::EMOTION_STATE, std::to_string(phase - 1));
  _nodeCount = 0;
  _curPhase = phase;
  // The emotion's time reads -1 while it is not playing, so this waits for it to begin and the
  // next line for it to be nine tenths through. A boss that goes away ends both waits, and the
  // battle still returns to Battle.
  co_await Until([&] { return !boss || boss->GetEmotionAniNormalizeTime() != -1; });
  co_await Until([&] { return !boss || boss->GetEmotionAniNormalizeTime() > 0.9f; });
  ChangeSubState(SUB_STATE::Battle);
}

void BossBattleState::SetTutorialUI() {
  if (!Hunt().Has(HuntHandOff::MONSTER_TYPE::Tutorial) ||
      PlayTutorialManager::BossHuntingTutorial::CounterAttackTutorial())
    return;
  // Holds the guide back until the very marker that brings the attack: with an entry of 5, it
  // shows at a count of 5.
  if (_nodeCount != CounterListEntry()) return;
  HuntTutorial::Point(_uiArView->BossCounterAttackPosArray, 3);
  HuntTutorial::SetStep(3, true);
  HuntTutorial::SetTimeScale(0);
}

}  // namespace Trovi
