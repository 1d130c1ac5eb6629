#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/geometry.h"
#include "engine/scene/texture.h"

namespace engine {

// Something an Image can show: a picture resource or a texture. The default one is empty.
class Sprite {
 public:
  Sprite() = default;
  Sprite(TexturePtr texture);
  Sprite(std::string path, Vector2 size);

  explicit operator bool() const { return _texture || !_path.empty(); }
  // The last part of the resource path; empty for a texture.
  std::string Name() const;
  const std::string& Path() const { return _path; }
  const TexturePtr& GetTexture() const { return _texture; }
  Vector2 Size() const { return _size; }
  bool operator==(const Sprite&) const = default;

 private:
  std::string _path;
  TexturePtr _texture;
  Vector2 _size;
};

// What the app ships, by path below assets/ and without the file's ending. A path never leads out of that folder.
// A missing resource gives an empty result and no log line: the caller knows whether that is a fault.
namespace Resources {

bool HasTemplate(std::string_view path);
// <path>.svg or .png
Sprite LoadSprite(std::string_view path);
// Every sprite of the folder, in natural order of their names ("2" before "10").
std::vector<Sprite> LoadSpriteSheet(std::string_view path);
// A sprite's pixels, `scale` for each unit of its size.
TexturePtr LoadTexture(std::string_view path, float scale = 1);
// Where that file lies on the disk.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> LocateSprite(std::string_view path);
// A file of any ending, which the path includes.
std::optional<Bytes> LoadBytes(std::string_view path);
// A file on the disk, whole, as Locate names it. Any thread may call it.
std::optional<Bytes> ReadFile(const std::string& file);
std::optional<std::string> LoadText(std::string_view path);
// Lets go of what no object holds any more, and of the script values that nothing reaches. It takes some milliseconds,
// so it suits a moment when nothing is shown but a loading screen.
void UnloadUnusedAssets();

}  // namespace Resources
}  // namespace engine
