#pragma once

namespace Trovi {

// The home page, its tabs and their cells, and the shortcut rows.
void RegisterHome();

}  // namespace Trovi
