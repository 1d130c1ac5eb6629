#include "ar_hunt/game/ar_view_game_manager.h"

namespace Trovi {

float ARViewGameManager::AnimCurve(float elapsed) { return 0.8f * Clamp01(elapsed); }

ARViewGameManager::ARViewGameManager() = default;
ARViewGameManager::~ARViewGameManager() = default;

// TODO(UIARView): these drive the hunt screen and the monster.
void ARViewGameManager::ChangeState(STATE state) { CurStateType = state; }
void ARViewGameManager::CatchingMonster() { IsMissionSuccess = true; }
void ARViewGameManager::OnClickGameExitBtn() {}
void ARViewGameManager::OnClickBackBtn() {}
void ARViewGameManager::CreateMarkerObjs(Ref<SceneObject>) {}
void ARViewGameManager::SetGradeEffect(GRADE) {}
void ARViewGameManager::SetOtherEffect(EFFECT) {}
void ARViewGameManager::SetPhaseBG(int, bool) {}
ARViewGameManager::GRADE ARViewGameManager::CheckGrade(float timer, int phaseIdx, bool) {
  return BattleRules::GradeAt(GameGradeDic.at(phaseIdx), timer);
}
void ARViewGameManager::DamageCounterAttack() {}
void ARViewGameManager::TakeCounterDamage() {}

}  // namespace Trovi
