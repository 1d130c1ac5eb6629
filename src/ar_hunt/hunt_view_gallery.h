#pragma once

namespace Trovi {

// The hunt's popups in the gallery: the results, the picture tutorials and the daily monsters.
void AddHuntViewGallery();

}  // namespace Trovi
