#include "ar_hunt/states/hunt_states.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/hunt_tutorial.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "ar_hunt/tutorial/hunt_tutorials.h"
#include "core/sound/sound_center.h"
#include "core/util/utils.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/world/camera.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

const HuntHandOff& Hunt() { return CurrentHunt(); }

constexpr float kRadToDeg = 57.29578f;

}  // namespace

// Finding.

void FindingMonsterStateBase::ChangeSubState(SUB_STATE subState) {
  _curSubState = subState;
  EnterSubState(subState);
}

void FindingMonsterStateBase::EnterState() {
  ChangeSubState(SUB_STATE::Ready);
  _uiArView->ChangeState(HuntScreen::STATE::FindingMonster);
  _whileEntered.Add(ARDispUserInfoClick::ClickMonsterEvent(), this, &FindingMonsterStateBase::ClickMonster);
  if (Hunt().IsHuntingTutorial()) {
    const auto tutorial = PlayTutorialManager::Instance()->Tutorial<PlayTutorialManager::MonsterHuntingTutorial>();
    _whileEntered.Add(tutorial->ClickStep_1ButtonCallback, this, &FindingMonsterStateBase::ClickTutorialStep_1Button);
  }
}

void FindingMonsterStateBase::UpdateState() {
  if (_curSubState == SUB_STATE::Ready) {
    _waitTimer += static_cast<float>(Time::Delta());
    // A normal tutorial hunt waits here for the tutorial's first button.
    if (_waitTimer >= 1 && !Hunt().IsHuntingTutorial()) ChangeSubState(SUB_STATE::Finding);
  }
  if (_curSubState == SUB_STATE::Finding) {
    _monoBehaviour->UpdateNavigationArrow();
    GetCatchImgsDegree();
  } else if (_curSubState == SUB_STATE::Matching) {
    GetCatchImgsDegree();
  }
}

void FindingMonsterStateBase::GetCatchImgsDegree() {
  const Ref<SceneObject> origin = _uiArView->CameraCatchImgObj;
  // The bare hunt screen, which plays the game with nothing shown, has no frame to aim with.
  if (!origin) return;
  for (const auto& [catchImg, matchImg] : _uiArView->MonsterImgsDic) {
    const Vector3 v = (catchImg->Position() - origin->Position()).Normalized();
    // Rounding can take the product of two unit vectors just past 1, whose arc cosine, not a number, would read as
    // a frame that has left the monster just when it points straight at it.
    const float cosine = std::clamp(Dot(origin->Forward(), v), -1.f, 1.f);
    CheckMonsterDegree(std::acos(cosine) * kRadToDeg, catchImg);
  }
}

void FindingMonsterStateBase::ClickMonster() {
  const TexturePtr picture = _monoBehaviour->RenderToTexture();
  _uiArView->SetBattleBackground(picture);
  _monoBehaviour->ChangeState(ARViewGameManager::STATE::Battle);
}

void FindingMonsterStateBase::ExitState() { _whileEntered.End(); }

void FindingMonsterState::ClickMonster() {
  if (_curSubState == SUB_STATE::Matching) FindingMonsterStateBase::ClickMonster();
}

void FindingMonsterState::CheckMonsterDegree(float degree, Ref<SceneObject> catchImg) {
  if (degree < kMatchDegrees) {
    if (_curSubState == SUB_STATE::Matching || !_endFinding) return;
    ChangeSubState(SUB_STATE::Matching);
    _matchImgRoutine = _monoBehaviour->StartRoutine(
        _uiArView->MatchCatchingImg(catchImg, false, {this, &FindingMonsterState::EndMatch}));
    _endMatching = false;
    return;
  }
  if (_curSubState == SUB_STATE::Finding || !_endMatching) return;
  ChangeSubState(SUB_STATE::Finding);
  if (_matchImgRoutine) {
    _monoBehaviour->StartRoutine(
        _uiArView->DisMatchCatchingImg(catchImg, false, {this, &FindingMonsterState::EndDisMatch}));
    _endFinding = false;
  }
}

void FindingMonsterState::EnterSubState(SUB_STATE subState) {
  const bool tutorial = Hunt().IsHuntingTutorial();
  const auto guide = [&](bool visible) {
    if (const auto monster = _monoBehaviour->MonsterObject.As<ARViewNormalMonster>())
      monster->SetTutorialGuide(visible);
  };
  if (subState == SUB_STATE::Finding) {
    _uiArView->SetTipText(kFindingTip);
    if (tutorial) {
      HuntTutorial::SetStep(2, true);
      HuntTutorial::SetStep(3, false);
      guide(false);
    }
  } else if (subState == SUB_STATE::Matching) {
    _uiArView->SetTipText(kMatchingTip);
    if (tutorial) {
      HuntTutorial::SetStep(2, false);
      HuntTutorial::SetStep(3, true);
      guide(true);
    }
  }
}

// Catching and the end.

void CatchingMonsterState::EnterState() {
  Time::SetScale(1);
  _monoBehaviour->SetMarkerVisible(false);
  _monoBehaviour->HideAllEffects();
  // The screen's own step hides the low-time flash, which would otherwise stay on behind the result.
  _uiArView->ChangeState(HuntScreen::STATE::CatchingMonster);
  SoundCenter::GetInstance()->BGPlaySound("sounds/arview/End");
  _monoBehaviour->StopAllRoutines();
  if (_monoBehaviour->IsMissionSuccess) {
    SoundCenter::GetInstance()->PlaySound("sounds/arview/SuccessCatchingMonster");
    return;
  }
  if (!Hunt().Has(MONSTER_TYPE::Boss)) {
    if (const auto monster = _monoBehaviour->MonsterObject.As<ARViewNormalMonster>()) {
      monster->ChangeState(ARViewNormalMonster::AnimationState::Win);
    }
  }
  SoundCenter::GetInstance()->PlaySound("sounds/arview/MissionFail");
  _monoBehaviour->ChangeState(ARViewGameManager::STATE::End);
}

void EndState::EnterState() {
  if (_sendResult) return;
  _monoBehaviour->SendGameResult();
  _sendResult = true;
}

// The tap on the monster.

Event<ARDispUserInfoClick::ClickMonster>& ARDispUserInfoClick::ClickMonsterEvent() {
  struct Slot {
    Event<ClickMonster> event;
  };
  return PerRun<Slot>().event;
}

void ARDispUserInfoClick::OnPointerClick() {
  ClickMonsterEvent()();
  SoundCenter::GetInstance()->PlaySound("Sounds/Common/NormalClickSnd");
}

// The screens' pointer events stop at their canvases, so the monster watches the pointer itself. A click is a press
// and its release both on the monster where no screen lies over it: a tap on a popup or a button over the monster
// also started the battle.
void ARDispUserInfoClick::Update() {
  const Input::Pointer& pointer = Input::Primary();
  if (!pointer.pressed && !pointer.released) return;
  const Ref<ARViewGameManager> manager = ARViewGameManager::Instance();
  const bool onMonster = manager && manager->ArCamera && !PointerEvents::ObjectAt(pointer.position) &&
                         Utils::ChkRaycastHit(manager->ArCamera, Object(), 1000);
  if (pointer.pressed) {
    _pressed = onMonster;
    return;
  }
  if (std::exchange(_pressed, false) && onMonster) OnPointerClick();
}

}  // namespace Trovi
