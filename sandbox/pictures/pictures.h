#pragma once

#include <string>

#include "server/http.h"
#include "world/settings.h"

namespace sandbox {

// The picture "KIND/NAME.png": the layout data/pictures/KIND.svg, filled from entry NAME of data/pictures/KIND.json.
Response Picture(const Settings& settings, const std::string& path);

// An SVG document as a PNG. Each is drawn once and then kept in the cache folder.
Response DrawnPicture(const Settings& settings, const std::string& svg);
// The same for a map tile, of which there is no end: a tile is kept in one of `drawn_tiles_kept` files, chosen by its
// digest, in place of any other tile that was kept there, and drawn again when another has taken its place.
Response DrawnTile(const Settings& settings, const std::string& svg);

}  // namespace sandbox
