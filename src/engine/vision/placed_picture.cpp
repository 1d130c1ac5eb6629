/*
 * Draws a turned and scaled picture into a frame by working backwards: each frame pixel within
 * reach is mapped into the picture's own pixels and takes the colour found there, which leaves no
 * holes when the picture is enlarged.
 */
#include "engine/vision/placed_picture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PlacePicture(Texture& frame, const Texture& picture, const PicturePlacement& placement) {
  if (placement.scale <= 0 || frame.Card() || picture.Card()) return;
  const float turn = placement.degrees * 0.017453292f;
  const float c = std::cos(turn), s = std::sin(turn);
  const float halfW = picture.Width() / 2.f, halfH = picture.Height() / 2.f;
  // Only the frame's pixels that the turned picture can reach are visited.
  const float reach = std::hypot(halfW, halfH) * placement.scale;
  // A picture wholly off the frame leaves an empty range here, so the loops draw nothing.
  const int left = std::max(0, static_cast<int>(placement.centre.x - reach));
  const int right = std::min(frame.Width() - 1, static_cast<int>(placement.centre.x + reach));
  const int top = std::max(0, static_cast<int>(placement.centre.y - reach));
  const int bottom = std::min(frame.Height() - 1, static_cast<int>(placement.centre.y + reach));
  // With `covered` 0.25, a picture 200 pixels wide shows its cover from u = 150 on.
  const float coveredFrom = picture.Width() * (1 - std::clamp(placement.covered, 0.f, 1.f));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // Into the picture's pixels: undo the scale and the turn about the centre.
      const float dx = (x - placement.centre.x) / placement.scale, dy = (y - placement.centre.y) / placement.scale;
      const float u = c * dx + s * dy + halfW;
      const float v = -s * dx + c * dy + halfH;
      if (u < 0 || v < 0 || u >= picture.Width() || v >= picture.Height()) continue;
      const Color colour = u >= coveredFrom && placement.covered > 0
                               ? placement.cover
                               : picture.GetPixel(static_cast<int>(u), picture.Height() - 1 - static_cast<int>(v));
      // Rows of a texture count from the bottom while y and v run down, so both the reading and
      // the writing flip them.
      frame.SetPixel(x, frame.Height() - 1 - y, colour);
    }
  }
}

}  // namespace engine
