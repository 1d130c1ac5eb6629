/*
 * Makes the second token game's components and gallery entries known to the engine in one call.
 */
#include "ar_games/second_game/registration.h"

#include "ar_games/second_game/book_camera_script.h"
#include "ar_games/second_game/effects/disp_coin_effect.h"
#include "ar_games/second_game/popups/ui_ar_game_popup.h"
#include "ar_games/second_game/second_game_gallery.h"
#include "ar_games/second_game/snapshots/ar_view_scroller.h"
#include "ar_games/second_game/token_find_manager.h"
#include "ar_games/second_game/ui_find_token.h"
#include "engine/scene/lifecycle.h"

namespace Trovi {

// The snapshot list's cell view and controller are registered here too, beside the game's own
// components.
void RegisterSecondTokenGame() {
  RegisterComponents<UIArGamePopup, UIArGamePopupManager, ARCellView, ARViewScrollerController, DispCoinEffect>();
  RegisterComponents<TokenFindManager, UIFindToken, BookCameraScript>();
  AddSecondGameGallery();
}

}  // namespace Trovi
