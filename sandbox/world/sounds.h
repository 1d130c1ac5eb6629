#pragma once

#include <cstdint>

#include "world/world.h"

namespace sandbox {

// The video maker's background tracks: data/sounds.json, each with "id", "title", "file" (its MP3 below /sounds/,
// made at build time by tools/assets/make_tracks.py), "album_name", "singer_name" and "picture" (/pictures/album/).
const Json& Sounds(World& world);
// A track by its id, or null.
const Json* FindSound(World& world, int64_t id);
std::string SoundPath(const Json& sound);
std::string AlbumPicturePath(const Json& sound);

}  // namespace sandbox
