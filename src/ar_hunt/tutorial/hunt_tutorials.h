#pragma once

#include "engine/base/callback.h"
#include "main/tutorial/tutorial_panel_base.h"

namespace Trovi {

// The first normal hunt, guided: the search waits for step 1, steps 2 and 3 follow the aim, 4 and 5 explain the
// clock and the HP before the countdown, and 6 stops each marker once at its perfect line.
class PlayTutorialManager::MonsterHuntingTutorial final : public TutorialPanelBase {
 public:
  // Each marker may stop once at the perfect line to show it; it is cleared whenever a hunt marker becomes active.
  static bool& FinishPerfectComboGuide();
  // Step 6's button was pressed on the stopped marker; the marker clears it once it has counted the guided tap.
  static bool& ClickPerfectLine();

  bool WantsToStart() const override;
  void Initialize() override;
  void ClickStepButton(int step);
  void ClickSkipYesButton() override;

  // Step 1's button: the finding state starts its search.
  Event<void()> ClickStep_1ButtonCallback;

 private:
  void ClickStep1();
  void ClickStep6();

  Ref<SceneObject> _guideBox;
};

// The first boss hunt: what the boss is, where its rings come out, and its counter attack. It cannot be skipped.
class PlayTutorialManager::BossHuntingTutorial final : public TutorialPanelBase {
 public:
  // The counter attack has been explained; cleared when a tutorial manager is made.
  static bool& CounterAttackTutorial();

  BossHuntingTutorial();
  void Initialize() override;
  void ClickStepButton(int step);

 private:
  void ClickStep3();
};

}  // namespace Trovi
