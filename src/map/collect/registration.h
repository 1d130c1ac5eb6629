#pragma once

#include <string>

#include "engine/scene/gallery.h"
#include "engine/scene/scene_object.h"
#include "platform/prelude.h"

namespace Trovi {

class CollectPage;

// The collect page, its map state's popups and their gallery entries.
void RegisterCollectPage();

// Puts the bar's map page on a canvas of its own over the map, as a scene without the bar would show it, and allows
// it the phone's location if the phone asks.
Ref<CollectPage> OpenCollectPage();
// The same for any page of the bar, by its template's name.
Ref<SceneObject> OpenBarPage(const std::string& name);
// The gallery's answer of no held sectors, for the screens that list them.
GalleryEntry::Answer NoSectorsAnswer();

}  // namespace Trovi
