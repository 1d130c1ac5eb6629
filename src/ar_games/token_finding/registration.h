#pragma once

namespace Trovi {

// The token-finding game, its start popups, guides and effects.
void RegisterTokenFinding();

}  // namespace Trovi
