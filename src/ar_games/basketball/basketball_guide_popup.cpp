/*
 * Closes the picture guide when it finishes, and answers the back key with a log line and false.
 */
#include "ar_games/basketball/basketball_guide_popup.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"

namespace Trovi {

bool UIBasketBallSceneTutorialPopUp::EscapeClose() {
  Log::Debug("Escape Test name = " + Object()->Name());
  return false;
}

void UIBasketBallSceneTutorialPopUp::Finish() { HidePopup<UIBasketBallSceneTutorialPopUp>(); }

}  // namespace Trovi
