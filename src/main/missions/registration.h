#pragma once

namespace Trovi {

// The mission list and a mission's details.
void RegisterMissions();

}  // namespace Trovi
