/*
 * Reads a JPEG's orientation, 1 to 8, from its EXIF data: ExifBlock walks the segments to the TIFF
 * block, and ExifOrientation searches that block's first directory. Missing or malformed data
 * gives 1.
 */
#include <algorithm>
#include <string_view>

#include "engine/scene/texture.h"

namespace engine {
namespace {

// Reads numbers of either byte order; whatever lies outside the bytes reads as zero.
struct Numbers {
  ByteView bytes;
  bool bigEndian = true;

  size_t At(size_t offset, size_t width) const {
    if (offset + width > bytes.size()) return 0;
    size_t value = 0;
    // The bytes 01 12 read as 0x0112 in big-endian order and as 0x1201 in little-endian.
    for (size_t i = 0; i < width; ++i) value = value << 8 | bytes[offset + (bigEndian ? i : width - 1 - i)];
    return value;
  }
};

// The TIFF block inside a JPEG's EXIF segment; empty when there is none.
ByteView ExifBlock(ByteView file) {
  constexpr size_t kStartOfImage = 0xFFD8, kStartOfScan = 0xFFDA, kApp1 = 0xFFE1;
  constexpr std::string_view kSignature("Exif\0\0", 6);
  const Numbers jpeg{file};
  if (jpeg.At(0, 2) != kStartOfImage) return {};
  for (size_t at = 2; jpeg.At(at, 1) == 0xFF && jpeg.At(at, 2) != kStartOfScan;) {
    const size_t length = jpeg.At(at + 2, 2);
    if (length < 2 || at + 2 + length > file.size()) return {};
    const ByteView segment = file.subspan(at + 4, length - 2);
    const ByteView head = segment.first(std::min(segment.size(), kSignature.size()));
    if (jpeg.At(at, 2) == kApp1 && ToText(head) == kSignature) return segment.subspan(head.size());
    // The length counts its own two bytes but not the marker's two.
    at += 2 + length;
  }
  return {};
}

}  // namespace

int Texture::ExifOrientation(ByteView file) {
  constexpr size_t kOrientationTag = 0x0112, kEntrySize = 12;
  const ByteView block = ExifBlock(file);
  // TIFF data starts with MM for big-endian numbers and II for little-endian.
  const Numbers tiff{block, !block.empty() && block[0] == 'M'};
  const size_t directory = tiff.At(4, 4);
  for (size_t i = 0; i < tiff.At(directory, 2); ++i) {
    // Entries follow a two-byte count: with the directory at 8, entry 1 starts at 8 + 2 + 12 = 22.
    const size_t entry = directory + 2 + i * kEntrySize;
    if (tiff.At(entry, 2) != kOrientationTag) continue;
    const int orientation = static_cast<int>(tiff.At(entry + 8, 2));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
  }
  return 1;
}

}  // namespace engine
