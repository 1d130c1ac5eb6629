#pragma once

namespace Trovi {

// The bar-based main scene: its manager, bars, game popup, button group and guided tutorials, and their gallery.
void RegisterBarScene();

}  // namespace Trovi
