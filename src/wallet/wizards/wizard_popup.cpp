/*
 * Shows a wizard's step panels one at a time, hiding the old one before the new one appears.
 */
#include "wallet/wizards/wizard_popup.h"

#include "engine/scene/scene_object.h"

namespace Trovi {

// Hidden at once, so adding steps shows nothing until ChangeState enters one.
WalletWizardStep::WalletWizardStep(Ref<SceneObject> panel) : _gameObject(panel) { _gameObject->SetActive(false); }

void WalletWizardStep::Enter() { _gameObject->SetActive(true); }

void WalletWizardStep::Exit() { _gameObject->SetActive(false); }

void WalletWizardPopUp::ChangeState(int stateType) {
  ExitState();
  // Set before Enter, so CurrentState() already names the new step while it opens.
  _curState = stateType;
  _stateArray.at(static_cast<size_t>(stateType))->Enter();
}

void WalletWizardPopUp::ExitState() {
  // At -1 no step is current, as before the first ChangeState, so nothing is exited.
  if (_curState >= 0) _stateArray.at(static_cast<size_t>(_curState))->Exit();
  _curState = -1;
}

Ref<SceneObject> WalletWizardPopUp::StepPanel(int stateType) const {
  return Child(std::string(STEP) + std::to_string(stateType + 1));
}

}  // namespace Trovi
