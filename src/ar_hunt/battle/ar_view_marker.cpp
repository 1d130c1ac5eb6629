/*
 * Runs one timing marker of a hunt: a ring shrinks towards its target, and the press or the miss
 * is graded and reported to the game manager. OnEnable loads the time for the current phase and
 * Update counts it down through UpdateMarker. The marker then ends by OnButtonDown, by Miss when
 * time runs out, or by the guide in the tutorial hunt. Markers of a counterattack also share the
 * manager's counter and success flag, and the last one settles the attack. A marker is hidden and
 * enabled again instead of being destroyed, so its scale and opacity are restored each time.
 */
#include "ar_hunt/battle/ar_view_marker.h"

#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/hunt_tutorial.h"
#include "ar_hunt/tutorial/hunt_tutorials.h"
#include "core/effects/input_relays.h"
#include "core/path_manager.h"
#include "core/sound/sound_center.h"
#include "core/util/util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world/particle_system.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;
using HuntingGuide = PlayTutorialManager::MonsterHuntingTutorial;

constexpr double kClickEffectSeconds = 0.25;

const HuntHandOff& Hunt() { return CurrentHunt(); }

// One record serves every marker, which is why the events are reached through static accessors: a
// listener hears of a counterattack whichever marker ends it.
struct MarkerEvents {
  ARViewMarker::SuccessCounterAttack successCounterAttack;
  ARViewMarker::EndCounterAttackNode endCounterAttackNode;
};

}  // namespace

ARViewMarker::SuccessCounterAttack& ARViewMarker::SuccessCounterAttackEvent() {
  return PerRun<MarkerEvents>().successCounterAttack;
}
ARViewMarker::EndCounterAttackNode& ARViewMarker::EndCounterAttackNodeEvent() {
  return PerRun<MarkerEvents>().endCounterAttackNode;
}

// Null where the hunt's screen stands without a hunt, and while its scene goes: the callers skip their step rather
// than throw at every frame.
Ref<ARViewGameManager> ARViewMarker::Manager() const { return ARViewGameManager::Instance(); }

// A phase index past the manager's tables reads as no window (and, below, a hit time of 0 as a ring at its end)
// rather than past their end.
const BattleRules::WindowEdges& ARViewMarker::Edges() const {
  static const BattleRules::WindowEdges kNone{};
  // The manager isn't tested here. UpdateMarker and WaitTutorialClicked make sure that it exists
  // before they ask for the edges.
  const auto& dic = Manager()->GameGradeDic;
  return static_cast<size_t>(_curPhaseIdx) < dic.size() ? dic[static_cast<size_t>(_curPhaseIdx)] : kNone;
}

void ARViewMarker::Awake() {
  _curSceneName = Scenes::CurrentName();
  // Taken before any click effect has run; these are the values that OnEnable and EndClickEffect
  // go back to.
  _templateScale = Object()->LocalScale();
  _templateOpacity = Object()->Opacity();
  if (const auto aim = Util::GetChildObject<UIEventReciever>(Object(), AIM_BUTTON)) {
    aim->Slot(UIEventReciever::EVENT_TYPE::DOWN) = {
        this, [this](UIEventReciever::EVENT_TYPE, const PointerEvent&, const std::string&) { OnButtonDown(); }};
  }
  _movingMarkerImg = Util::GetChildObject<Image>(Object(), MOVING_MARKER);
  _hitEffect = Util::GetChildObject<ParticleSystem>(Object(), HIT_EFFECT);
}

void ARViewMarker::OnEnable() {
  HuntingGuide::FinishPerfectComboGuide() = false;
  if (_movingMarkerImg) {
    _movingMarkerImg->Object()->SetActive(true);
    _movingMarkerImg->SetColor(Color::White());
  }
  const Ref<ARViewGameManager> manager = Manager();
  const auto& hitTimes = manager ? manager->MaxHitTimeArray : std::vector<float>();
  // The phase index must be set before the marker is enabled, since the time is read only here. A
  // negative index turns into a huge size_t and fails the same range test.
  _markerTimer = static_cast<size_t>(_curPhaseIdx) < hitTimes.size() ? hitTimes[static_cast<size_t>(_curPhaseIdx)] : 0;
  _isButtonClicked = false;
  // A marker hidden during its click effect comes back at the template's size, not the enlarged one.
  Tween::StopAll(Object().Get());
  Object()->SetLocalScale(_templateScale);
  Object()->SetOpacity(_templateOpacity);
}

void ARViewMarker::Update() {
  // Chooses the clock. In these tutorial cases the ring follows scaled time, so a time scale of 0
  // freezes it while the guide waits; otherwise it runs on real time, and slow motion gives the
  // player no extra time.
  const bool tutorialPause =
      _curSceneName == NORMAL_SCENE_NAME
          ? Hunt().IsHuntingTutorial()
          : Hunt().Has(MONSTER_TYPE::Tutorial) && !PlayTutorialManager::BossHuntingTutorial::CounterAttackTutorial();
  if (_curSceneName != NORMAL_SCENE_NAME && _curSceneName != BOSS_SCENE_NAME) return;
  UpdateMarker(static_cast<float>(tutorialPause ? Time::Delta() : Time::UnscaledDelta()));
}

void ARViewMarker::UpdateMarker(float deltaTime) {
  const Ref<ARViewGameManager> manager = Manager();
  // A timer at 0 means the marker is finished, so the miss below can't be reported twice.
  if (_markerTimer <= 0 || !manager) return;
  const auto& hitTimes = manager->MaxHitTimeArray;
  const float hitTime =
      static_cast<size_t>(_curPhaseIdx) < hitTimes.size() ? hitTimes[static_cast<size_t>(_curPhaseIdx)] : 1;
  _markerTimer = std::max(_markerTimer - deltaTime, 0.f);
  // Progress goes from 0 to 1: with a hit time of 2 and 0.5 left it is 0.75. The curve reshapes
  // it, and the ring's scale is 1 less the result, held at 0 so that the image is never mirrored.
  const float c = ARViewGameManager::AnimCurve(hitTime > 0 ? 1 - _markerTimer / hitTime : 1);
  if (_markerTimer < Edges()[5] && _curSceneName != BOSS_SCENE_NAME) ClickTutorialGuide();
  const float s = std::max(0.f, 1 - c);
  if (_movingMarkerImg) _movingMarkerImg->Object()->SetLocalScale({s, s, 0});
  if (_markerTimer <= 0 && !_isButtonClicked) Miss();
}

// Logs a failed hit with no damage, breaks the combo and hides the marker at once, without the
// click effect. As a counterattack's node it still counts towards the total, and if it is the last
// one the player takes the damage.
void ARViewMarker::Miss() {
  const Ref<ARViewGameManager> manager = Manager();
  manager->WriteAttackCountLog(GRADE::FAIL);
  manager->WriteAttackDamageLog(0);
  manager->WriteAttackDeltaTimeLog(0);
  manager->SetGradeEffect(GRADE::FAIL);
  manager->InitPerfectCombo();
  SoundCenter::GetInstance()->PlaySound(PathManager::ARVIEW_SOUND_PATH + "Miss");
  InactiveMarkerEvent();
  _curGrade = GRADE::FAIL;
  if (_isCounterAttack) {
    ++manager->CurCounterAttackCount;
    manager->SuccessCounterAttack = false;
    if (manager->CurCounterAttackCount == manager->TotalCounterAttackCount) {
      manager->TakeCounterDamage();
      manager->SetOtherEffect(ARViewGameManager::EFFECT::Second);
      EndCounterAttackNodeEvent()();
    }
  }
  if (_movingMarkerImg) _movingMarkerImg->Object()->SetActive(false);
  Object()->SetActive(false);
}

void ARViewMarker::OnButtonDown() {
  const Ref<ARViewGameManager> manager = Manager();
  if (_isButtonClicked || !manager) return;
  // The tutorial hunt resolves its markers through the guide.
  if (Hunt().IsHuntingTutorial() && _curSceneName == NORMAL_SCENE_NAME) return;
  // Set before the grading: it turns away a second press, and it keeps UpdateMarker from calling a
  // miss while the ring runs on under the click effect.
  _isButtonClicked = true;
  _curGrade = manager->CheckGrade(_markerTimer, _curPhaseIdx, _isCounterAttack);
  if (_curGrade != GRADE::FAIL) {
    if (_hitEffect) _hitEffect->Play();
  } else {
    // Stays false for the nodes that follow, so one bad hit spoils the whole counterattack.
    manager->SuccessCounterAttack = false;
  }
  if (_isCounterAttack) ResolveCounterNode();
  InactiveMarkerEvent();
  StartClickEffect();
}

void ARViewMarker::ResolveCounterNode() {
  const Ref<ARViewGameManager> manager = Manager();
  ++manager->CurCounterAttackCount;
  manager->CounterAttackDamageList.push_back(_curGrade);
  // Only the last node decides. With three nodes hit, failed and hit, the flag is already false at
  // the third, so the player takes the damage although that node was good.
  if (manager->CurCounterAttackCount != manager->TotalCounterAttackCount) return;
  if (_curGrade != GRADE::FAIL && manager->SuccessCounterAttack) {
    manager->DamageCounterAttack();
    SuccessCounterAttackEvent()();
  } else {
    manager->TakeCounterDamage();
    manager->SetOtherEffect(ARViewGameManager::EFFECT::Second);
  }
  EndCounterAttackNodeEvent()();
}

// An animation, so on the scaled clock: a pause holds it and slow motion draws it out. The engine's tweens are
// started by a call on the object and kept as no component, so there are none to find when the marker is made: the
// scale tween's end is hooked here, as it starts.
void ARViewMarker::StartClickEffect() {
  // Tweens still running on the object are stopped first, so that they don't compete with the new
  // ones over its scale and opacity.
  Tween::StopAll(Object().Get());
  const Ref<SceneObject> object = Object();
  Tween::Scale(object, object->LocalScale() * 2, kClickEffectSeconds).OnComplete({this, &ARViewMarker::EndClickEffect});
  Tween::Fade(object, 0, kClickEffectSeconds);
}

// Size and opacity are put back before the object is hidden, so the marker is ready for its next
// use.
void ARViewMarker::EndClickEffect() {
  Tween::StopAll(Object().Get());
  Object()->SetLocalScale(_templateScale);
  Object()->SetOpacity(_templateOpacity);
  if (_movingMarkerImg) _movingMarkerImg->Object()->SetActive(false);
  Object()->SetActive(false);
}

void ARViewMarker::ClickTutorialGuide() {
  if (!Hunt().IsHuntingTutorial() || HuntingGuide::FinishPerfectComboGuide()) return;
  // Raised first, because UpdateMarker comes here on every frame below the edge; OnEnable lowers
  // it for the next showing.
  HuntingGuide::FinishPerfectComboGuide() = true;
  HuntTutorial::SetSkipButton(true);
  HuntTutorial::Point(Object(), 6);
  HuntTutorial::SetStep(6, true);
  StartRoutine(WaitTutorialClicked());
  // Freezes the ring, which follows scaled time in the tutorial hunt, until the player presses the
  // guide.
  HuntTutorial::SetTimeScale(0);
}

Routine ARViewMarker::WaitTutorialClicked() {
  co_await Until([] { return HuntingGuide::ClickPerfectLine(); });
  // The press is used up here, so the next marker's guide waits for a new one.
  HuntingGuide::ClickPerfectLine() = false;
  _isButtonClicked = true;
  if (const Ref<ARViewGameManager> manager = Manager()) {
    // Graded at a fixed edge of the window instead of the time at which the ring was frozen, so
    // the guided hit doesn't depend on the frame rate.
    _curGrade = manager->CheckGrade(Edges()[4], _curPhaseIdx, _isCounterAttack);
  }
  InactiveMarkerEvent();
  StartClickEffect();
}

}  // namespace Trovi
