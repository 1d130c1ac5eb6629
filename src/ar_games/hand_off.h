#pragma once

namespace Trovi {

// Gives the start commands the way into the games' scenes.
void ProvideGameHandOff();

}  // namespace Trovi
