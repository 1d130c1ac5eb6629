#include "ar_games/token_finding/registration.h"

#include "ar_games/effects/fx_player_trovi.h"
#include "engine/scene/component.h"

namespace Trovi {

void RegisterTokenFinding() {
  // The effect player serves basketball's backboard as well.
  RegisterComponents<FxPlayerTrovi>();
}

}  // namespace Trovi
