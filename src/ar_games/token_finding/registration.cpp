#include "ar_games/token_finding/registration.h"

#include "ar_games/effects/fx_player_trovi.h"
#include "ar_games/hand_off.h"
#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "ar_games/token_finding/pibbo_state_controller.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "engine/scene/component.h"

namespace Trovi {

void RegisterTokenFinding() {
  // The effect player serves basketball's backboard as well.
  RegisterComponents<FxPlayerTrovi>();
  RegisterComponents<FindingTokenManager, PibboStateController, UIFindingToken, BlackHoleTrovi, PhysicsRaycaster>();
  ProvideGameHandOff();
}

}  // namespace Trovi
