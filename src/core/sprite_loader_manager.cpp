/*
 * Serves sprites from a per-run map of sheets, keyed by path plus extension, where each sheet maps
 * names to sprites. GetSprite fills a missing sheet through LoadSprite, and Remove and Clear drop
 * sheets so that the next request loads them again.
 */
#include "core/sprite_loader_manager.h"

#include <map>

#include "core/path_manager.h"
#include "engine/base/per_run.h"

namespace Trovi::SpriteLoaderManager {
namespace {

using Sheet = std::map<std::string, Sprite>;

struct Cache {
  std::map<std::string, Sheet> _spriteDic;
};

std::map<std::string, Sheet>& Sheets() { return PerRun<Cache>()._spriteDic; }

}  // namespace

Sprite GetSprite(const std::string& path, const std::string& extension, const std::string& spriteName) {
  const std::string key = path + extension;
  if (!Sheets().contains(key)) {
    const std::vector<Sprite> sprites = LoadSprite(path, extension);
    // Nothing is stored for an empty result, so the next request tries the load again.
    if (sprites.empty()) return {};
    // If two sprites share a name the first is kept, since emplace does not overwrite.
    for (const Sprite& sprite : sprites) Sheets()[key].emplace(sprite.Name(), sprite);
  }
  const Sheet& sheet = Sheets()[key];
  const auto found = sheet.find(spriteName);
  return found == sheet.end() ? Sprite() : found->second;
}

std::vector<Sprite> LoadSprite(const std::string& path, const std::string& /*extension*/) {
  return Resources::LoadSpriteSheet(PathManager::WithLowerCaseFolder(path));
}

void Remove(const std::string& path, const std::string& extension) { Sheets().erase(path + extension); }

void Clear() { Sheets().clear(); }

}  // namespace Trovi::SpriteLoaderManager
