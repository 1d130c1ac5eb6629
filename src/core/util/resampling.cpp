#include <algorithm>
#include <cmath>

#include "core/util/image_util.h"
#include "platform/files.h"

namespace Trovi::ImageUtil {
namespace {

int Floor(double value) { return static_cast<int>(std::floor(value)); }
int Ceil(double value) { return static_cast<int>(std::ceil(value)); }
int RoundToEven(double value) { return static_cast<int>(std::lrint(value)); }

template <class ColorAt>
TexturePtr Paint(int width, int height, ColorAt colorAt) {
  if (width <= 0 || height <= 0) return nullptr;
  TexturePtr picture = Texture::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture->SetPixel(x, y, colorAt(x, y));
  }
  return picture;
}

Color Bilinear(const Texture& source, double x, double y) {
  const auto alongRow = [&](int row) {
    return Lerp(source.GetPixel(Floor(x), row), source.GetPixel(Ceil(x), row), static_cast<float>(x - Floor(x)));
  };
  return Lerp(alongRow(Floor(y)), alongRow(Ceil(y)), static_cast<float>(y - Floor(y)));
}

Color BoxAverage(const Texture& source, double x, double y, double boxWidth, double boxHeight) {
  const int left = std::max(Floor(x - boxWidth / 2), 0);
  const int right = std::min(Ceil(x + boxWidth / 2), source.Width());
  const int bottom = std::max(Floor(y - boxHeight / 2), 0);
  const int top = std::min(Ceil(y + boxHeight / 2), source.Height());
  Color sum = Color::Clear();
  for (int row = bottom; row < top; ++row) {
    for (int column = left; column < right; ++column) sum = sum + source.GetPixel(column, row);
  }
  return sum * (1.f / static_cast<float>((right - left) * (top - bottom)));
}

// How many source pixels one step of the target spans.
struct Footprint {
  double x;
  double y;
};

Footprint FootprintOf(const Texture& source, double width, double height) {
  return {source.Width() / width, source.Height() / height};
}

// A target pixel sits `step` source pixels past the one before, the first at `shift`; an average spans `box`, which is
// the footprint of the size asked for before it was made whole.
TexturePtr Resample(const Texture& source, int width, int height, ImageFilterMode mode, Footprint step, Footprint box,
                    double shift = 0) {
  return Paint(width, height, [&](int column, int row) {
    const double x = column * step.x + shift;
    const double y = row * step.y + shift;
    switch (mode) {
      case ImageFilterMode::Nearest:
        return source.GetPixel(RoundToEven(x), RoundToEven(y));
      case ImageFilterMode::Biliner:
        return Bilinear(source, x, y);
      case ImageFilterMode::Average:
        return BoxAverage(source, x, y, box.x, box.y);
    }
    return Color::Clear();
  });
}

}  // namespace

// Sampled at (x / i_targetW, y / i_targetH) of the source's normalised coordinates, where a pixel's centre lies half a
// pixel in from its edges: u falls on source pixel u × width − 0.5.
TexturePtr ResizeTexture(const TexturePtr& texture_source, int i_targetW, int i_targetH) {
  const Texture& source = *texture_source;
  const Footprint step = FootprintOf(source, i_targetW, i_targetH);
  return Resample(source, i_targetW, i_targetH, ImageFilterMode::Biliner, step, step, -0.5);
}

TexturePtr ResizeTexture(const TexturePtr& source, float width, float height) {
  const Footprint step = FootprintOf(*source, width, height);
  return Resample(*source, Floor(width), Floor(height), ImageFilterMode::Average, step, step);
}

TexturePtr ResizeTexture(const TexturePtr& pSource, ImageFilterMode pFilterMode, float pScale) {
  const Texture& source = *pSource;
  const int width = RoundToEven(source.Width() * pScale);
  const int height = RoundToEven(source.Height() * pScale);
  return Resample(source, width, height, pFilterMode, FootprintOf(source, width, height), {1 / pScale, 1 / pScale});
}

TexturePtr rotateTexture(const TexturePtr& originalTexture, bool clockwise) {
  const Texture& source = *originalTexture;
  return Paint(source.Height(), source.Width(), [&](int x, int y) {
    return clockwise ? source.GetPixel(source.Width() - 1 - y, x) : source.GetPixel(y, source.Height() - 1 - x);
  });
}

int exifOrientationToDegrees(int orientation) {
  return orientation == 3 ? 180 : orientation == 6 ? 90 : orientation == 8 ? 270 : 0;
}

TexturePtr TextureToTexture2D(const TexturePtr& texture) {
  TexturePtr copy = Texture::Create(texture->Width(), texture->Height());
  std::ranges::copy(texture->Pixels(), copy->Pixels().begin());
  return copy;
}

TexturePtr ChangeFormat(const TexturePtr& oldTexture, TextureFormat) { return TextureToTexture2D(oldTexture); }

TexturePtr LoadBMPTexture(const std::string& s_bmpFilePath) {
  if (!Files::Exists(s_bmpFilePath)) return nullptr;
  const Bytes file = Files::Read(s_bmpFilePath);
  // The decoder reads other formats too; a file without the bitmap's signature is no bitmap.
  TexturePtr picture = file.size() > 2 && file[0] == 'B' && file[1] == 'M' ? Texture::Decode(file) : nullptr;
  if (!picture) throw FileError(s_bmpFilePath + " is not a BMP picture");
  return picture;
}

}  // namespace Trovi::ImageUtil
