#pragma once

namespace Trovi {

// The full-video leaflet panels, their banner and rows, and their gallery entries.
void RegisterLeafletPanels();

}  // namespace Trovi
