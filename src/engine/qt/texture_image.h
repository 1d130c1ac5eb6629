#pragma once

#include <QImage>

#include "engine/scene/texture.h"

namespace engine {

// The texture's own pixels, not a copy: valid only while the texture lives.
QImage ViewOf(const Texture& texture);
// The image as a 3D material samples it: premultiplied RGBA, the bottom row first.
QByteArray MaterialRows(const QImage& image);
// A copy. Null for an empty image or one that is too large.
TexturePtr ToTexture(const QImage& image);

}  // namespace engine
