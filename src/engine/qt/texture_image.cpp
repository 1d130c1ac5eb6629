#include "engine/qt/texture_image.h"

#include <algorithm>
#include <cstring>

#include <QBuffer>
#include <QImageReader>

namespace engine {
namespace {

bool FitsTexture(QSize size) { return !size.isEmpty() && std::max(size.width(), size.height()) <= Texture::kMaxSide; }

Bytes Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  if (!image.save(&buffer, format, quality))
    throw std::runtime_error(std::string("No picture can be saved as ") + format);
  return {buffer.data().begin(), buffer.data().end()};
}

}  // namespace

QImage ViewOf(const Texture& texture) {
  if (texture.Pixels().empty()) {
    QImage blank(texture.Width(), texture.Height(), QImage::Format_RGBA8888);
    blank.fill(Qt::transparent);
    return blank;
  }
  return {texture.Pixels().data(), texture.Width(), texture.Height(), QImage::Format_RGBA8888};
}

TexturePtr ToTexture(const QImage& image) {
  if (!FitsTexture(image.size())) return nullptr;
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull()) return nullptr;
  const TexturePtr texture = Texture::Create(rgba.width(), rgba.height());
  const size_t rowBytes = size_t{4} * rgba.width();
  for (int y = 0; y < rgba.height(); ++y) std::memcpy(&texture->Pixels()[y * rowBytes], rgba.scanLine(y), rowBytes);
  return texture;
}

TexturePtr Texture::Decode(ByteView file) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // These bytes come from outside, so Qt does not get to try every format it knows on them.
  for (const char* format : {"png", "jpeg", "webp", "gif", "bmp"}) {
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    if (reader.canRead()) return FitsTexture(reader.size()) ? ToTexture(reader.read()) : nullptr;
  }
  return nullptr;
}

TexturePtr Texture::Resized(int width, int height) const {
  RequireSize(width, height);
  return ToTexture(ViewOf(*this).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Bytes Texture::EncodePng() const { return Encode(ViewOf(*this), "png", -1); }

Bytes Texture::EncodeJpeg(int quality) const { return Encode(ViewOf(*this), "jpeg", std::clamp(quality, 1, 100)); }

}  // namespace engine
