#pragma once

namespace Trovi {

// The second token-finding game, its effects and the AR game popups.
void RegisterSecondTokenGame();

}  // namespace Trovi
