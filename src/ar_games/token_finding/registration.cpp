#include "ar_games/token_finding/registration.h"

namespace Trovi {

void RegisterTokenFinding() {}

}  // namespace Trovi
