#pragma once

namespace Trovi {

// The leaflet viewers' components and gallery entries.
void RegisterLeafletViewer();

}  // namespace Trovi
