#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/audio.h"
#include "engine/scene/texture.h"

// File formats that need a library. engine/qt defines these, as it does Texture's decoding, encoding and resizing.
namespace engine::Codecs {

// Of an SVG or PNG file on the disk; nothing when it is damaged.
std::optional<Vector2> PictureSize(const std::string& file);
TexturePtr Rasterize(const std::string& file, int width, int height);

// Nothing when the bytes hold no sound.
std::optional<AudioClip::Samples> DecodeSound(ByteView file);

}  // namespace engine::Codecs
