/*
 * Reads the tracks from the content and builds the paths of their sound and picture.
 */
#include "world/sounds.h"

namespace sandbox {

const Json& Sounds(World& world) { return world.Content("sounds"); }

// The pointer leads into the content itself, and the first match wins.
const Json* FindSound(World& world, int64_t id) {
  for (const Json& sound : Sounds(world)) {
    if (sound.at("id") == id) return &sound;
  }
  return nullptr;
}

std::string SoundPath(const Json& sound) { return "/sounds/" + sound.at("file").get<std::string>() + ".mp3"; }
std::string AlbumPicturePath(const Json& sound) {
  return "/pictures/album/" + sound.at("picture").get<std::string>() + ".png";
}

}  // namespace sandbox
