/*
 * Walks the player through a first basketball game in three steps. Initialize fills the cards and
 * opens step 1, UIBasketBall opens steps 2 and 3 as its countdown proceeds, and the step buttons
 * or the first throw close them. UIBasketBall also reads the throw flag kept here before it lets
 * its clock run.
 */
#include "ar_games/basketball/basketball_tutorial.h"

#include "ar_games/basketball/basketball.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"

namespace Trovi {
namespace {

constexpr uint8_t kBasketballType = static_cast<uint8_t>(TUTORIAL_SCENE::Baksetball) + 1;

}  // namespace

PlayTutorialManager::BasketballSceneTutorial::BasketballSceneTutorial() {
  _throws.Add(Basketball::ThrowTheBallCallback(), this, &BasketballSceneTutorial::ThrowTheBall);
}

void PlayTutorialManager::BasketballSceneTutorial::Release() { _throws.End(); }

void PlayTutorialManager::BasketballSceneTutorial::Initialize() {
  TutorialPanelBase::Initialize();
  const Ref<PlayTutorialManager> manager = Manager();
  manager->SetTutorialStepText(1, StepText(1));
  // The tutorial's own texts have none for the swipe step, and its card would stand empty over the swipe area.
  manager->SetTutorialStepText(2, SWIPE_TEXT);
  // The swipe card takes its own text, so the tutorial's second text belongs on the third card.
  manager->SetTutorialStepText(3, StepText(2));
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(1, true);
  OnStepButton(1, {this, [this] { Manager()->SetTutorialStepUI(1, false); }});
  OnStepButton(2, {this, [this] {
                     Manager()->SetTutorialStepUI(2, false);
                     // Undoes the zero time scale that UIBasketBall sets when it opens this step.
                     Manager()->SetTimeScale(1);
                   }});
}

void PlayTutorialManager::BasketballSceneTutorial::ThrowTheBall() {
  // Later throws find the flag set and leave the cards alone.
  if (std::exchange(_isBallThrown, true)) return;
  if (const auto manager = Manager()) manager->SetTutorialStepUI(3, false);
}

void PlayTutorialManager::BasketballSceneTutorial::ClickSkipYesButton() {
  Manager()->RequestSetTutorialStatus(kBasketballType, kSkip);
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball = 1;
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

}  // namespace Trovi
