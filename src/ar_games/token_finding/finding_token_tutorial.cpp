#include "ar_games/token_finding/finding_token_tutorial.h"

#include "ar_games/token_finding/finding_token_manager.h"

namespace Trovi {

void PlayTutorialManager::FindingTokenTutorial::Initialize() {
  TutorialPanelBase::Initialize();
  const Ref<PlayTutorialManager> manager = Manager();
  manager->SetSkipButton(true);
  manager->SetTutorialStepText(1, StepText(1));
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(1, true);
  OnStepButton(1, {this, [this] { Manager()->SetTutorialStepUI(1, false); }});
  OnStepButton(2, {this, &FindingTokenTutorial::ClickStep2});
}

// The game asked for this step and holds the clock until it is read; the scene has no third step to show.
void PlayTutorialManager::FindingTokenTutorial::ClickStep2() {
  Manager()->ChangeTutorialStepUI(2);
  Manager()->SetTimeScale(1);
}

// The game reports the skip and leaves, once nothing else is on its way to the server.
void PlayTutorialManager::FindingTokenTutorial::ClickSkipYesButton() {
  if (const Ref<FindingTokenManager> game = FindingTokenManager::Instance()) game->RetireGame();
}

}  // namespace Trovi
