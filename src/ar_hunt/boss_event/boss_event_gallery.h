#pragma once

namespace Trovi {

// The boss event screens, filled from the server.
void AddBossEventGallery();
// Asks for the event status, and has it report a running boss event with the server's list, as the gallery shows it.
void PretendABossEventRuns();

}  // namespace Trovi
