#pragma once

namespace Trovi {

// The boss event screens, filled from the server.
void AddBossEventGallery();

}  // namespace Trovi
