#pragma once

#include <string>

#include "server/http.h"
#include "world/settings.h"

namespace sandbox {

// The map tile "Z/X/Y.png" of an endless made-up town. Neighbouring tiles and zoom levels agree with each other.
Response TownTile(const Settings& settings, const std::string& path);

}  // namespace sandbox
