#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/texture.h"

namespace engine {

// How a picture stands in a camera frame that is drawn rather than filmed: its centre in the frame's pixels (y down),
// its size against its own pixels, its turn clockwise in degrees, and how much of it, from its right edge in its own
// axes, something in front hides.
struct PicturePlacement {
  Vector2 centre;
  float scale = 1;
  float degrees = 0;
  float covered = 0;  // 0 to 1
  Color cover{0.2f, 0.25f, 0.3f, 1};
};

// Draws the picture into the frame as placed, sampling the nearest pixel, so that a drawn scene can hold a picture
// for the image targets to find.
void PlacePicture(Texture& frame, const Texture& picture, const PicturePlacement& placement);

}  // namespace engine
