#pragma once

namespace Trovi {

// Profiles, their video panels and the follow lists.
void RegisterProfiles();

}  // namespace Trovi
