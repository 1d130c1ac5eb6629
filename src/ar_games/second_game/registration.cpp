#include "ar_games/second_game/registration.h"

#include "ar_games/second_game/effects/disp_coin_effect.h"
#include "ar_games/second_game/popups/ui_ar_game_popup.h"
#include "ar_games/second_game/second_game_gallery.h"
#include "ar_games/second_game/snapshots/ar_view_scroller.h"
#include "engine/scene/lifecycle.h"

namespace Trovi {

void RegisterSecondTokenGame() {
  RegisterComponents<UIArGamePopup, UIArGamePopupManager, ARCellView, ARViewScrollerController, DispCoinEffect>();
  AddSecondGameGallery();
}

}  // namespace Trovi
