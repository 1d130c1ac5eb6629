/*
 * Turns resource paths into files below the backend's asset folder, and reads these as sprites,
 * textures, bytes or text. InAssets checks the path, Locate then checks that a regular file is
 * there, and LocateSprite tries the picture endings on top of that. A sprite loaded by path
 * carries only its path and size; LoadTexture makes the pixels. ReadFile takes a path on the disk
 * and skips the check of InAssets, so it expects what Locate returned.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/scene/codecs.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tried in this order, so an .svg wins over a .png of the same name.
constexpr const char* kSpriteEndings[] = {".svg", ".png"};

// Nothing for a path that could lead out of the asset folder.
std::optional<fs::path> InAssets(std::string_view path) {
  const fs::path relative(path);
  if (path.empty() || path.find('\0') != path.npos || relative.is_absolute()) return std::nullopt;
  // Compares whole parts of the path: "a..b/c" passes, while "a/../b" is refused although it would
  // stay inside.
  if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return std::nullopt;
  // Joining an absolute path would replace the folder, hence the test above.
  return Engine::Current().GetBackend().AssetFolder() / relative;
}

// Pads every run of digits to one width, so that names sort by their numbers.
std::string NaturalKey(std::string_view name) {
  // "tile2" gets 19 zeros before its 2 and "tile10" gets 18 before its 10, so "tile2" sorts first.
  // Longer runs than this stay unpadded.
  constexpr size_t kDigits = 20;
  std::string key;
  while (!name.empty()) {
    const size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
    if (digits > 0) key.append(kDigits - std::min(digits, kDigits), '0');
    // At a non-digit `digits` is 0, and one character is taken, so the loop always moves on.
    const size_t taken = std::max<size_t>(digits, 1);
    key += name.substr(0, taken);
    name.remove_prefix(taken);
  }
  return key;
}

}  // namespace

Sprite::Sprite(TexturePtr texture) : _texture(std::move(texture)) {
  if (_texture) _size = {_texture->Width(), _texture->Height()};
}

Sprite::Sprite(std::string path, Vector2 size) : _path(std::move(path)), _size(size) {}

// Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
std::string Sprite::Name() const { return _path.substr(_path.rfind('/') + 1); }

namespace Resources {

bool HasTemplate(std::string_view path) { return InAssets(path) && Engine::Current().GetBackend().HasTemplate(path); }

std::optional<std::string> Locate(std::string_view path) {
  const auto file = InAssets(path);
  std::error_code error;
  if (!file || !fs::is_regular_file(*file, error)) return std::nullopt;
  return file->string();
}

std::optional<std::string> LocateSprite(std::string_view path) {
  for (const char* ending : kSpriteEndings) {
    if (auto file = Locate(std::string(path) + ending)) return file;
  }
  return std::nullopt;
}

Sprite LoadSprite(std::string_view path) {
  const auto file = LocateSprite(path);
  const auto size = file ? Codecs::PictureSize(*file) : std::nullopt;
  return size ? Sprite(std::string(path), *size) : Sprite();
}

std::vector<Sprite> LoadSpriteSheet(std::string_view path) {
  std::vector<Sprite> sprites;
  const auto folder = InAssets(path);
  if (!folder) return sprites;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an end iterator, and so an empty
  // list.
  for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error)) {
    if (std::ranges::count(kSpriteEndings, entry.path().extension()) == 0) continue;
    // Joins the stem to the resource path, not to the path on disk, so that the sprite can be
    // located again later.
    if (Sprite sprite = LoadSprite((path / entry.path().stem()).string())) sprites.push_back(std::move(sprite));
  }
  std::ranges::sort(sprites, {}, [](const Sprite& sprite) { return NaturalKey(sprite.Name()); });
  return sprites;
}

TexturePtr LoadTexture(std::string_view path, float scale) {
  const Sprite sprite = LoadSprite(path);
  if (!sprite) return nullptr;
  // Each side is limited on its own: 0.3 rounds to 0 and becomes 1 pixel, and a huge scale may
  // change the proportions.
  const auto side = [&](float units) {
    return static_cast<int>(Clamp(std::round(units * scale), 1, Texture::kMaxSide));
  };
  return Codecs::Rasterize(LocateSprite(path).value(), side(sprite.Size().x), side(sprite.Size().y));
}

std::optional<Bytes> LoadBytes(std::string_view path) {
  const auto file = Locate(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::optional<Bytes> ReadFile(const std::string& file) {
  // Opened at its end, so that tellg gives the size.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  Bytes bytes(static_cast<size_t>(stream.tellg()));
  // A read that comes up short fails the stream, so the caller gets nothing rather than a partly
  // filled buffer.
  if (!stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::optional<std::string> LoadText(std::string_view path) {
  const auto bytes = LoadBytes(path);
  return bytes ? std::optional(ToText(*bytes)) : std::nullopt;
}

void UnloadUnusedAssets() { Engine::Current().GetBackend().ReleaseUnused(); }

}  // namespace Resources
}  // namespace engine
