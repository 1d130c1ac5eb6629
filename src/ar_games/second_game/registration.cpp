#include "ar_games/second_game/registration.h"

namespace Trovi {

void RegisterSecondTokenGame() {}

}  // namespace Trovi
