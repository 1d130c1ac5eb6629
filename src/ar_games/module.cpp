/*
 * Gathers the sub-folders' registration calls in one function, so a new sub-folder takes effect
 * only once its call is added there.
 */
#include "ar_games/module.h"

#include "ar_games/basketball/registration.h"
#include "ar_games/recognition/registration.h"
#include "ar_games/second_game/registration.h"
#include "ar_games/token_finding/registration.h"

namespace Trovi {

void RegisterArGamesModule() {
  // One call for each sub-folder.
  RegisterTokenFinding();
  RegisterSecondTokenGame();
  RegisterBasketball();
  RegisterRecognition();
}

}  // namespace Trovi
