#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The least size, in pixels, that a picture is wanted at: a larger one is decoded smaller, keeping its shape, until it
// would no longer cover a box of this size. The default, none, keeps the file's own size.
struct PictureCover {
  int width = 0;
  int height = 0;
  bool IsNone() const { return width <= 0 || height <= 0; }
};

// A picture in memory, freed with its last holder. Any one thread may make, decode or encode one.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr std::string_view kIdPrefix = "texture:";

  // Transparent. Throws when a side is not between 1 and kMaxSide.
  static TexturePtr Create(int width, int height);
  using Cover = PictureCover;

  // PNG, JPEG, BMP, WebP or GIF, as stored: the EXIF orientation is not applied. Null when it is none or too large.
  static TexturePtr Decode(ByteView file, Cover cover = {});
  // As Decode, but while any holder keeps a texture decoded so from the same bytes to cover the same size, that texture
  // is handed out again: one picture in memory for all who fetched it, which none of them may change.
  static TexturePtr DecodeShared(ByteView file, Cover cover = {});
  // The file's EXIF orientation, 1 to 8; 1 when it has none.
  static int ExifOrientation(ByteView file);

  // A picture that whoever draws it keeps on the graphics card, such as a video's newest frame: the texture has its
  // size but no pixels in memory, and reads as transparent.
  class OnCard {
   public:
    virtual ~OnCard() = default;
    // The OpenGL texture that holds the picture, in the contexts that share the window's. Main thread only.
    virtual unsigned GlTexture() const = 0;
  };
  static TexturePtr CreateOnCard(int width, int height, std::shared_ptr<const OnCard> card);
  // Null for a texture in memory.
  const OnCard* Card() const { return _card.get(); }

  // The texture whose Id this is; null when it is gone or the text is no id. Main thread only.
  static TexturePtr Find(std::string_view id);

  // "texture:12": how a template's picture or material is told to show this. Main thread only.
  const std::string& Id();

  int Width() const { return _width; }
  int Height() const { return _height; }

  // (0, 0) is the lower left pixel. Reading clamps to the edge; writing outside does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Four bytes a pixel, RGBA, not premultiplied, the top row first; none for a texture on the card.
  std::span<uint8_t> Pixels() { return _pixels; }
  ByteView Pixels() const { return _pixels; }
  // Shows changed pixels wherever the texture is drawn. Main thread only.
  void Apply() {
    ++_revision;
    OnApplied();
  }
  Event<> OnApplied;
  // How often the texture has been applied: pixels shown under an older revision are out of date.
  uint64_t Revision() const { return _revision; }

  TexturePtr Resized(int width, int height) const;
  Bytes EncodePng() const;
  Bytes EncodeJpeg(int quality = 75) const;

 private:
  Texture(int width, int height);
  static void RequireSize(int width, int height);
  size_t OffsetOf(int x, int y) const;

  int _width;
  int _height;
  Bytes _pixels;
  std::shared_ptr<const OnCard> _card;
  std::string _id;
  uint64_t _revision = 0;
};

}  // namespace engine
