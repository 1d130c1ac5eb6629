#pragma once

#include "engine/scene/texture.h"

namespace Trovi {

inline constexpr Color kPhotoLeft{1, 0, 0, 1};
inline constexpr Color kPhotoRight{0, 0, 1, 1};

// A JPEG photo stored on its side, as a phone held upright takes it: left half red, right half blue, and an EXIF
// orientation that says how to turn it upright.
inline Bytes TurnedPhoto(int width, int height, uint8_t orientation) {
  const TexturePtr stored = Texture::Create(width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) stored->SetPixel(x, y, x < width / 2 ? kPhotoLeft : kPhotoRight);
  }
  Bytes jpeg = stored->EncodeJpeg(95);
  const Bytes exif = {0xFF, 0xE1, 0, 30, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42,          0, 8, 0,
                      0,    0,    1, 0,  18,  1,   3,   0,   1, 0, 0,   0,   orientation, 0, 0, 0};
  jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
  return jpeg;
}

}  // namespace Trovi
