/*
 * Guides the two first hunts, the normal one and the boss, by binding the step buttons of the
 * tutorial's canvas to handlers. Initialize fills in the step texts, opens step 1 and sets up the
 * buttons through the manager; each press then closes or changes its step, and the later ones also
 * set the time scale back to 1. What the markers have to know is kept in flags held per run, so
 * both tutorials write them through static references.
 */
#include "ar_hunt/tutorial/hunt_tutorials.h"

#include "ar_hunt/game/ar_view_game_manager.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "core/util/util.h"
#include "engine/base/per_run.h"
#include "engine/world/camera.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

auto& Status() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status; }

// Outlive the tutorial objects, as the markers read them.
struct HuntingFlags {
  bool FinishPerfectComboGuide = false;
  bool ClickPerfectLine = false;
  bool CounterAttackTutorial = false;
};

// The status requests take the scene's enum value plus one, so the enum value itself must not be
// sent.
constexpr uint8_t kMainType = static_cast<uint8_t>(TUTORIAL_SCENE::MainScene) + 1;
constexpr uint8_t kHuntingType = static_cast<uint8_t>(TUTORIAL_SCENE::MonsterHunting) + 1;

// The on-camera guide frame, when the hunt has a camera.
Ref<SceneObject> GuideBox() {
  const Ref<ARViewGameManager> game = ARViewGameManager::Instance();
  return game && game->ArCamera ? Util::GetChildObject(game->ArCamera->Object(), "TutorialGuideBox") : nullptr;
}

}  // namespace

// The monster hunt.

bool& PlayTutorialManager::MonsterHuntingTutorial::FinishPerfectComboGuide() {
  return PerRun<HuntingFlags>().FinishPerfectComboGuide;
}

bool& PlayTutorialManager::MonsterHuntingTutorial::ClickPerfectLine() {
  return PerRun<HuntingFlags>().ClickPerfectLine;
}

bool PlayTutorialManager::MonsterHuntingTutorial::WantsToStart() const {
  return CurrentHunt().Has(MONSTER_TYPE::Tutorial);
}

void PlayTutorialManager::MonsterHuntingTutorial::Initialize() {
  TutorialPanelBase::Initialize();
  _guideBox = GuideBox();
  const Ref<PlayTutorialManager> manager = Manager();
  // Steps 2 and 3 get a text here but no button handler, so a press does not move them on.
  for (int step = 1; step <= 6; ++step) manager->SetTutorialStepText(step, StepText(step));
  manager->SetTutorialPanel(true);
  manager->SetSkipButton(true);
  OnStepButton(1, {this, &MonsterHuntingTutorial::ClickStep1});
  OnStepButton(4, {this, [this] { Manager()->ChangeTutorialStepUI(4); }});
  OnStepButton(5, {this, [this] { ClickStepButton(5); }});
  OnStepButton(6, {this, &MonsterHuntingTutorial::ClickStep6});
  manager->SetTutorialStepUI(1, true);
}

void PlayTutorialManager::MonsterHuntingTutorial::ClickStepButton(int step) {
  Manager()->SetTimeScale(1);
  Manager()->SetTutorialStepUI(step, false);
}

void PlayTutorialManager::MonsterHuntingTutorial::ClickStep1() {
  // Raised before the step changes, so its listeners run while step 1 is still the current one.
  ClickStep_1ButtonCallback();
  Manager()->ChangeTutorialStepUI(1);
  if (_guideBox) _guideBox->SetActive(true);
}

void PlayTutorialManager::MonsterHuntingTutorial::ClickStep6() {
  ClickStepButton(6);
  ClickPerfectLine() = true;
}

// Skipping the first hunt skips the main page's tutorial too.
void PlayTutorialManager::MonsterHuntingTutorial::ClickSkipYesButton() {
  // The local player data is marked before the scene changes, so the main scene need not wait for
  // the two requests to complete.
  Status().monster_hunting = 1;
  Status().main = 1;
  Manager()->RequestSetTutorialStatus(kHuntingType, kSkip);
  Manager()->RequestSetTutorialStatus(kMainType, kSkip);
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

// The boss hunt.

bool& PlayTutorialManager::BossHuntingTutorial::CounterAttackTutorial() {
  return PerRun<HuntingFlags>().CounterAttackTutorial;
}

// The flag outlives this object, so without the reset a second boss hunt in the same run would
// begin with the counter attack already explained.
PlayTutorialManager::BossHuntingTutorial::BossHuntingTutorial() { CounterAttackTutorial() = false; }

void PlayTutorialManager::BossHuntingTutorial::Initialize() {
  // The canvas comes with every first boss, but only a tutorial boss is guided.
  if (!CurrentHunt().Has(MONSTER_TYPE::Tutorial)) return;
  TutorialPanelBase::Initialize();
  const Ref<PlayTutorialManager> manager = Manager();
  for (int step = 1; step <= 3; ++step) manager->SetTutorialStepText(step, StepText(step));
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(1, true);
  manager->SetSkipButton(false);
  // Step 1 only closes; steps 2 and 3 go through ClickStepButton, which also sets the time scale
  // back to 1.
  OnStepButton(1, {this, [this] { Manager()->SetTutorialStepUI(1, false); }});
  OnStepButton(2, {this, [this] { ClickStepButton(2); }});
  OnStepButton(3, {this, &BossHuntingTutorial::ClickStep3});
}

void PlayTutorialManager::BossHuntingTutorial::ClickStepButton(int step) {
  Manager()->SetTimeScale(1);
  Manager()->SetTutorialStepUI(step, false);
}

void PlayTutorialManager::BossHuntingTutorial::ClickStep3() {
  ClickStepButton(3);
  CounterAttackTutorial() = true;
}

}  // namespace Trovi
