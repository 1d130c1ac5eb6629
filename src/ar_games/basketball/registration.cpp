#include "ar_games/basketball/registration.h"

namespace Trovi {

void RegisterBasketball() {}

}  // namespace Trovi
