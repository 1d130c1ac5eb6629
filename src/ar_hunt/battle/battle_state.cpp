/*
 * Drives a battle through its sub-states, from the reward notice through the countdown to the
 * fight, with each change going through ChangeSubState. Notice and countdown are routines that
 * change the sub-state when they finish, while the fight is polled by UpdateState, which reads the
 * clock and then puts out a marker. A marker's InactiveMarkerEvent starts the hit delay, whose end
 * clears _enableMovingMarker so that a later frame may put out another. The methods agree on the
 * marker in play through the manager's CurMarkerIdx. Virtual hooks let a derived battle change how
 * markers are counted, placed and timed.
 */
#include "ar_hunt/battle/battle_state.h"

#include <algorithm>

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/ar_view_normal_game_manager.h"
#include "ar_hunt/game/hunt_tutorial.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/view/gyro_camera.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/sound/sound_center.h"
#include "engine/scene/time.h"
#include "engine/world/camera.h"
#include "platform/ar_camera.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

const HuntHandOff& Hunt() { return CurrentHunt(); }
bool IsBossHunt() { return Hunt().Has(MONSTER_TYPE::Boss); }
bool BossTutorialFlag() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_boss != 0; }

}  // namespace

BattleState::BattleState(Ref<HuntScreen> uiArView, Ref<ARViewGameManager> manager)
    : ARViewStateBase(uiArView, manager) {}

bool BattleState::IsHuntingTutorial() const { return Hunt().IsHuntingTutorial(); }

void BattleState::EnterState() {
  ChangeSubState(SUB_STATE::Notice);
  _uiArView->ChangeState(HuntScreen::STATE::Battle);
  _visibleNode = true;
  InitMarker();
  _monoBehaviour->SuccessCounterAttack = true;
  LeaveArMode();
  for (const Ref<ARViewMarker>& marker : _uiArView->MarkerScripts) {
    if (marker) _whileEntered.Add(marker->InactiveMarkerEvent, this, &BattleState::SetEnableMovingMarker);
  }
}

// The battle panel takes no taps of its own (each marker has its aim button), so it has no catcher to switch off.
void BattleState::ExitState() { _whileEntered.End(); }

// The gyroscope is switched off even where no device camera is available, since that test comes
// after it. The tracker is stopped before the camera itself.
void BattleState::LeaveArMode() {
  if (const auto& camera = _monoBehaviour->ArCamera) {
    if (const auto gyro = camera->Object()->GetComponent<GyroCamera>()) gyro->SetEnabled(false);
  }
  platform::ArCamera* device = TryUse<platform::ArCamera>();
  if (!device) return;
  if (device->HasDeviceTracker()) device->StopDeviceTracker();
  device->Stop();
}

// While the exit and entry hooks run, _curSubState still holds the state being left and the
// parameter names the new one. A change from None has nothing to leave, so it skips the exit hook.
void BattleState::ChangeSubState(SUB_STATE subState) {
  if (_curSubState != SUB_STATE::None) ExitSubState(subState);
  EnterSubState(subState);
  // Stored last: the boss's notice goes on to the countdown inside its entry and still reads Notice.
  _curSubState = subState;
}

void BattleState::EnterSubState(SUB_STATE subState) {
  switch (subState) {
    case SUB_STATE::Notice:
      SetNoticeOrBoss();
      break;
    case SUB_STATE::Countdown:
      _uiArView->SetCountdownObj(true);
      _monoBehaviour->StartRoutine(CountdownRoutine());
      break;
    case SUB_STATE::Battle:
      _uiArView->SetChipObj(!IsBossHunt());
      _visibleNode = true;
      break;
    default:
      break;
  }
}

void BattleState::SetNoticeOrBoss() {
  if (PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting == 0)
    HuntTutorial::SetStep(3, false);
  // A boss hunt has no reward notice and goes straight to the countdown; other hunts get there
  // when NoticeRoutine ends.
  if (IsBossHunt()) {
    _uiArView->SetCountdownObj(true);
    _monoBehaviour->SetMonsterInBattle();
    SetBattleUI();
    ChangeSubState(SUB_STATE::Countdown);
    return;
  }
  _uiArView->SetChipObj(false);
  _uiArView->SetCountdownObj(false);
  _monoBehaviour->StartRoutine(NoticeRoutine());
  _monoBehaviour->SetMonsterInBattle();
  SetBattleUI();
}

// The battle music starts on leaving Notice and at no other change. In a normal hunt that is when
// the countdown begins; a boss hunt, still reading Notice during its countdown, gets it when the
// fight begins.
void BattleState::ExitSubState(SUB_STATE /*subState*/) {
  if (_curSubState != SUB_STATE::Notice) return;
  SoundCenter::GetInstance()->BGPlaySound(PathManager::ARVIEW_SOUND_PATH +
                                          (IsBossHunt() ? "battle_01_loop" : "InBattle"));
}

Routine BattleState::NoticeRoutine() {
  const HuntHandOff& hunt = Hunt();
  const uint32_t lp = hunt.NormalGameData ? hunt.NormalGameData->lp : 0;
  _uiArView->SetLpOrCouponNoticeUI(std::to_string(lp), _monoBehaviour->CouponImage());
  co_await Seconds(1);
  _uiArView->SetNoticePanel(true);
  // Adds up frame times, so the panel stays for at least three seconds: with frames of 0.4 s it
  // goes after the eighth, at 3.2.
  double shown = 0;
  while (shown < 3.0) {
    shown += Time::Delta();
    co_await NextFrame();
  }
  _uiArView->SetNoticePanel(false);
  ChangeSubState(SUB_STATE::Countdown);
}

Routine BattleState::CountdownRoutine() {
  SetTutorialUI();
  co_await _uiArView->Countdown();
  ChangeSubState(SUB_STATE::Battle);
}

void BattleState::SetTutorialUI() {
  if (IsHuntingTutorial()) {
    if (const auto normal = _monoBehaviour.As<ARViewNormalGameManager>()) {
      HuntTutorial::Point(normal->TimeTutorialGuideLine, 4);
      HuntTutorial::Point(normal->HealthTutorialGuideLine, 5);
    }
    HuntTutorial::SetStep(4, true);
    HuntTutorial::SetTimeScale(0);
    return;
  }
  // The boss guide needs all three: the boss flag still unset, and a hunt holding both a boss and
  // a tutorial monster.
  if (!BossTutorialFlag() && Hunt().Has(MONSTER_TYPE::Boss) && Hunt().Has(MONSTER_TYPE::Tutorial)) {
    _monoBehaviour->StartRoutine(BossTutorialPause());
  }
}

Routine BattleState::BossTutorialPause() {
  co_await Seconds(1);
  HuntTutorial::Point(_uiArView->BossRandomMarkerPosList, 2);
  HuntTutorial::SetStep(2, true);
  HuntTutorial::SetTimeScale(0);
}

void BattleState::UpdateState() {
  if (_curSubState != SUB_STATE::Battle) return;
  // A battle that ended on time puts out no further marker: a tap on one could not change the reported loss.
  if (UpdateTimer()) return;
  // _enableMovingMarker stays true from putting a marker out until its hit delay has passed, which
  // keeps this call from adding a second one meanwhile.
  if (!_enableMovingMarker && _visibleNode) SelectMovingMarker();
}

bool BattleState::UpdateTimer() {
  const bool tutorial = FreezesClock();
  _timer = _monoBehaviour->UpdateBattleTimer(tutorial);
  _uiArView->SetTimerUI(_timer, tutorial);
  if (_timer > 0) return false;
  _monoBehaviour->TimeOver();
  return true;
}

bool BattleState::SelectMovingMarker() {
  // The boss battle's VisibleNode calls this without going through UpdateState, so a phase change
  // has to be refused here as well.
  if (_curSubState == SUB_STATE::PhaseChange) return false;
  const SceneObject::List& markers = _uiArView->MarkerObjList;
  const auto free =
      std::ranges::find_if(markers, [](const Ref<SceneObject>& marker) { return marker && !marker->ActiveSelf(); });
  // All four are still showing their click effects: the next frame tries again.
  if (free == markers.end()) return false;
  // Stored before the next two calls, which find their marker by this index. If the third marker
  // is the first free one, it is 2.
  _monoBehaviour->CurMarkerIdx = static_cast<int>(free - markers.begin());
  SetMarkerPos();
  InitMarker();
  (*free)->SetActive(true);
  // Set before CalcNodeCount, which may start a counter attack that clears the flag again; in the
  // other order that clearing would be lost.
  _enableMovingMarker = true;
  if (_curSubState != SUB_STATE::CounterAttack) CalcNodeCount();
  return true;
}

void BattleState::InitMarker() {
  const auto& scripts = _uiArView->MarkerScripts;
  // A negative index becomes a huge one in this cast and so fails the size check below.
  const auto index = static_cast<size_t>(_monoBehaviour->CurMarkerIdx);
  if (index < scripts.size() && scripts[index]) scripts[index]->SetUp(0, false);
}

// The next marker is not allowed at once, only when HitDelay ends. The length is worked out now,
// so a phase change during the wait does not alter it.
void BattleState::SetEnableMovingMarker() { _monoBehaviour->StartRoutine(HitDelay(HitDelaySeconds())); }

float BattleState::HitDelaySeconds() const {
  const HuntHandOff& hunt = Hunt();
  // The table holds milliseconds: 300 gives 0.3 s. Without normal hunt data there is no delay.
  return hunt.NormalGameData ? static_cast<float>(hunt.NormalGameData->hit_delay_time) * 0.001f : 0.f;
}

Routine BattleState::HitDelay(float seconds) {
  co_await RealSeconds(seconds);
  _enableMovingMarker = false;
}

void BattleState::SetBattleUI() {
  InitMonsterUI();
  _uiArView->InitTimerUI(_monoBehaviour->MaxGameTime);
  _monoBehaviour->SetMarkerVisible(false);
}

void BattleState::InitMonsterUI() {
  const auto& monster = _monoBehaviour->MonsterObject;
  const MonsterDataTable* data = _monoBehaviour->MonsterData;
  _uiArView->InitHpUI(monster ? monster->MaxHp : 0, data ? data->name : std::string());
}

void BattleState::HideAllMarkers() { _monoBehaviour->SetMarkerVisible(false); }

}  // namespace Trovi
