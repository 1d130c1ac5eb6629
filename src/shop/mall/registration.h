#pragma once

namespace Trovi {

// The leaflet mall's screens and their gallery entries.
void RegisterLeafletMall();

}  // namespace Trovi
