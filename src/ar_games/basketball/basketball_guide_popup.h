#pragma once

#include "main/older/tutorial/tutorial_popups.h"

namespace Trovi {

// The basketball scene's picture guide: summon the mascot, swipe the ball up, score. Only its last picture's tap
// closes it; the back key does not.
class UIBasketBallSceneTutorialPopUp final : public NumberedPicturesPopUp {
 public:
  static constexpr char KEY[] = "BASKET_BALL_SCENE_TUTORIAL";
  static constexpr char IMAGE_PATH[] = "UIBasketBallSceneTutorialPopUp/";

  UIBasketBallSceneTutorialPopUp() : NumberedPicturesPopUp(KEY, IMAGE_PATH) {}
  bool EscapeClose() override;

 private:
  void Finish() override;
};

}  // namespace Trovi
