#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "platform/prelude.h"

// Sprites by sheet and name. A sheet is loaded whole at its first request and then kept.
namespace Trovi::SpriteLoaderManager {

// Empty when there is no such sheet or sprite. The extension only tells cache entries apart.
Sprite GetSprite(const std::string& path, const std::string& extension, const std::string& spriteName);
// Every sprite of the sheet, uncached. The extension plays no part in loading.
std::vector<Sprite> LoadSprite(const std::string& path, const std::string& extension);
void Remove(const std::string& path, const std::string& extension);
void Clear();

}  // namespace Trovi::SpriteLoaderManager
