/*
 * Passes each hunt outcome to the popup manager, which opens the matching popup with the game's
 * parameters: one for boss events, one for other hunts.
 */
#include "ar_hunt/results/result_popups.h"

#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/results/ui_ar_view_result_popup.h"
#include "core/popup/ui_popup_manager.h"

namespace Trovi {

void ResultPopups::ShowHuntResult(const HuntResultParam& param) { ShowPopup<UIARViewResultPopUp>(param); }

void ResultPopups::ShowBossResult(const BossResultParam& param) { ShowPopup<UIARViewBossResultPopUp>(param); }

}  // namespace Trovi
