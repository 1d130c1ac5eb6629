#pragma once

#include "main/tutorial/tutorial_panel_base.h"

namespace Trovi {

// The first normal hunt, guided: the search waits for step 1, steps 2 and 3 follow the aim, 4 and 5 explain the
// clock and the HP before the countdown, and 6 stops each marker once at its perfect line.
class PlayTutorialManager::MonsterHuntingTutorial final : public TutorialPanelBase {
 public:
  bool WantsToStart() const override;
  void Initialize() override;
  void ClickStepButton(int step);
  void ClickSkipYesButton() override;

 private:
  void ClickStep1();
  void ClickStep6();
};

// The first boss hunt: what the boss is, where its rings come out, and its counter attack. It cannot be skipped.
class PlayTutorialManager::BossHuntingTutorial final : public TutorialPanelBase {
 public:
  BossHuntingTutorial();
  void Initialize() override;
  void ClickStepButton(int step);

 private:
  void ClickStep3();
};

}  // namespace Trovi
