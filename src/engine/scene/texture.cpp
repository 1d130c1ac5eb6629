/*
 * Keeps pictures as RGBA bytes in memory, or as a bare size when the picture lives on the graphics
 * card, and lets text refer to them by id. A texture gets its id when Id is first called, which
 * enters it in a process-wide directory; Find looks it up there. The directory has no lock, which
 * is why both belong to the main thread.
 */
#include "engine/scene/texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/base/geometry.h"

namespace engine {
namespace {

// Not per run: a texture may outlive the engine, and its id with it.
struct Directory {
  // Weak, so that an entry does not keep its texture alive; std::less<> lets Find search by
  // string_view without building a string.
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;
  uint64_t lastNumber = 0;
  size_t sweepAt = 64;
};

Directory& TheDirectory() {
  static Directory directory;
  return directory;
}

// Rounds to the nearest step: 0.5 gives 127.5 and so 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height), _pixels(size_t{4} * width * height) {}

void Texture::RequireSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw std::invalid_argument("No texture can be " + std::to_string(width) + " by " + std::to_string(height));
  }
}

TexturePtr Texture::Create(int width, int height) {
  RequireSize(width, height);
  return TexturePtr(new Texture(width, height));
}

TexturePtr Texture::CreateOnCard(int width, int height, std::shared_ptr<const OnCard> card) {
  RequireSize(width, height);
  // Made with no size so that no pixel memory is allocated; GetPixel and SetPixel recognise such a
  // texture by its empty pixels, not by its size.
  const TexturePtr texture(new Texture(0, 0));
  texture->_width = width;
  texture->_height = height;
  texture->_card = std::move(card);
  return texture;
}

TexturePtr Texture::Find(std::string_view id) {
  const auto& textures = TheDirectory().textures;
  const auto found = textures.find(id);
  return found == textures.end() ? nullptr : found->second.lock();
}

const std::string& Texture::Id() {
  if (!_id.empty()) return _id;
  Directory& directory = TheDirectory();
  // Textures die on any thread, so they cannot sign out themselves.
  if (directory.textures.size() >= directory.sweepAt) {
    std::erase_if(directory.textures, [](const auto& entry) { return entry.second.expired(); });
    // The threshold grows with the survivors, so sweeps stay rare: if 100 are left, the next comes
    // at 264 entries.
    directory.sweepAt = directory.textures.size() * 2 + 64;
  }
  _id = std::string(kIdPrefix) + std::to_string(++directory.lastNumber);
  directory.textures[_id] = weak_from_this();
  return _id;
}

// Rows are stored top first while y counts from the bottom. In a picture 4 wide and 3 high, (1, 0)
// is pixel 2 * 4 + 1 = 9, at byte 36.
size_t Texture::OffsetOf(int x, int y) const { return 4 * (static_cast<size_t>(_height - 1 - y) * _width + x); }

Color Texture::GetPixel(int x, int y) const {
  if (_pixels.empty()) return {0, 0, 0, 0};
  const uint8_t* pixel = &_pixels[OffsetOf(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

// Changes memory only; the revision stays as it is until Apply is called.
void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || x >= _width || y < 0 || y >= _height || _pixels.empty()) return;
  uint8_t* pixel = &_pixels[OffsetOf(x, y)];
  for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

}  // namespace engine
