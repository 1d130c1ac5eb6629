/*
 * Registers only the per-owner pool; MediaPlayerManager is reached through GetInstance.
 */
#include "feed/player/registration.h"

#include "feed/player/media_player_pool.h"

namespace Trovi {

void RegisterPlayers() { RegisterComponents<MediaPlayerPullManager>(); }

}  // namespace Trovi
