#pragma once

namespace Trovi {

// The basketball game, its hand-off, result and ranking.
void RegisterBasketball();

}  // namespace Trovi
