#pragma once

#include "engine/base/subscription.h"
#include "main/tutorial/tutorial_panel_base.h"

namespace Trovi {

// The first basketball game, guided: what to do, then the swipe area while the countdown waits (time stopped), then
// the first throw, which also starts the game's clock.
class PlayTutorialManager::BasketballSceneTutorial final : public TutorialPanelBase {
 public:
  static constexpr char SWIPE_TEXT[] = "이 아래를 손가락으로 위로 밀면 공이 날아가요.";

  BasketballSceneTutorial();
  void Initialize() override;
  void ClickSkipYesButton() override;
  void Release() override;
  void ThrowTheBall();
  bool IsBallThrown() const { return _isBallThrown; }

 private:
  Subscription _throws;
  bool _isBallThrown = false;
};

}  // namespace Trovi
