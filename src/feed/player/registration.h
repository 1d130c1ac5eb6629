#pragma once

namespace Trovi {

// The scene's pool of players, which every screen of videos needs.
void RegisterPlayers();

}  // namespace Trovi
