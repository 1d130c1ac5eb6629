/*
 * Makes the token-finding game's components known to the engine in one call, then sets up the game
 * hand-off and adds the gallery entries.
 */
#include "ar_games/token_finding/registration.h"

#include "ar_games/effects/fx_player_trovi.h"
#include "ar_games/hand_off.h"
#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/finding_token_tutorial.h"
#include "ar_games/token_finding/guide_popups.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "ar_games/token_finding/pibbo_state_controller.h"
#include "ar_games/token_finding/token_finding_gallery.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "ar_games/token_finding/ui_fix_token_popup.h"
#include "ar_games/token_finding/ui_random_token_popup.h"
#include "engine/scene/component.h"

namespace Trovi {

void RegisterTokenFinding() {
  // The effect player serves basketball's backboard as well.
  RegisterComponents<FxPlayerTrovi>();
  // The mascot's states are not listed, because they are plain tracked objects that its Awake
  // creates with make_unique.
  RegisterComponents<FindingTokenManager, PibboStateController, UIFindingToken, BlackHoleTrovi, PhysicsRaycaster>();
  RegisterComponents<UIRandomTokenPopUp, UIFixTokenPopUp, UIFixTokenPopUpCell>();
  RegisterComponents<UIGuidePopUp, UIFindTokenSceneTutorialPopUp>();
  ProvideGameHandOff();
  // The entries hold actions that open the popups and the scene when run; adding them here opens
  // nothing.
  AddTokenFindingGallery();
}

}  // namespace Trovi
