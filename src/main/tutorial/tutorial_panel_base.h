#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "main/tutorial/play_tutorial_manager.h"

namespace Trovi {

// One guided tutorial. It is made with its scene's manager, and initialised only if it is due in that scene.
class PlayTutorialManager::TutorialPanelBase : public Tracked {
 public:
  using TUTORIAL_TEXT_STEP = PlayTutorialManager::TUTORIAL_TEXT_STEP;

  // The canvas is loaded, with its panel and steps hidden. Overrides call this first, which connects the skip button.
  virtual void Initialize();
  virtual void ClickNoticeYesButton() {}
  virtual void ClickNoticeNoButton() {}
  // The player has confirmed the skip. The time scale returns to 1 afterwards.
  virtual void ClickSkipYesButton() {}
  virtual void InitTutorialTexts() {}
  // The manager is ending.
  virtual void Release() {}

  // A condition of its own, besides the scene's name and the member's status.
  virtual bool WantsToStart() const { return true; }

  // Token finding goes on for one step in the main scene, which starts with these in place of the first two.
  virtual bool WantsFollowUp() const { return false; }
  virtual void InitializeFollowUp() {}

  // The loaded canvas's panel, its skip button and its steps 1 to `stepCount` become the manager's, all hidden.
  void InitTutorialPanel(Ref<SceneObject> canvas, int stepCount);
  void InitTutorialStep(int stepCount);
  // This tutorial's rows of the texts' table, in their order: a text step with several rows keeps them all.
  void InitializeTextStepDictionary(const std::vector<TutorialDataTable>& rows);
  void ClickSkipButton();
  // A question, drawn above the tutorial.
  void ShowNoticePopUp(std::string message, Action yes, Action no = nullptr);

  // How many steps this tutorial's canvas has.
  uint8_t _maxTutorialStep = 0;
  // The table's texts, by text step and then in row order.
  std::map<TUTORIAL_TEXT_STEP, std::vector<std::string>> StepDescriptionDic;

 protected:
  Ref<PlayTutorialManager> Manager() const { return PlayTutorialManager::Instance(); }
  // Empty when the table has no such text.
  std::string StepText(int textStep, size_t index = 0) const;
  // Connects the first button of that step.
  void OnStepButton(int step, Action clicked);

 private:
  void Skip();
};

}  // namespace Trovi
