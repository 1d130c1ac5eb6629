#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

class CollectPage;

// The collect page, its map state's popups and their gallery entries.
void RegisterCollectPage();

// Puts the bar's map page on a canvas of its own over the map, as a scene without the bar would show it.
Ref<CollectPage> OpenCollectPage();

}  // namespace Trovi
