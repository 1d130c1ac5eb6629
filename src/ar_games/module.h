#pragma once

namespace Trovi {

// Registers the components and gallery entries of the AR mini-games: token finding, basketball and recognition.
void RegisterArGamesModule();

}  // namespace Trovi
