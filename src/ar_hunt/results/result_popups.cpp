#include "ar_hunt/results/result_popups.h"

#include "ar_hunt/game/hand_off.h"
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/results/ui_ar_view_result_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"

namespace Trovi {

// A scene without a popup manager cannot show them: the hunt then ends on the map as before.
void ResultPopups::ShowHuntResult(const HuntResultParam& param) {
  if (ShowPopup<UIARViewResultPopUp>(param)) return;
  Log::Info("No popups in this scene: the hunt's result returns to the map");
  ReturnToMap();
}

void ResultPopups::ShowBossResult(const BossResultParam& param) {
  if (ShowPopup<UIARViewBossResultPopUp>(param)) return;
  Log::Info("No popups in this scene: the boss's result returns to the map");
  ReturnToMap();
}

}  // namespace Trovi
