#pragma once

#include "main/tutorial/tutorial_panel_base.h"

namespace Trovi {

// The first token hunt: a word before Pibbo comes, and a pause before the search starts. Skipping it retires the game.
class PlayTutorialManager::FindingTokenTutorial final : public TutorialPanelBase {
 public:
  void Initialize() override;
  void ClickSkipYesButton() override;

 private:
  void ClickStep2();
};

}  // namespace Trovi
