#include "engine/qt/texture_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QtEndian>

namespace engine {
namespace {

bool FitsTexture(QSize size) { return !size.isEmpty() && std::max(size.width(), size.height()) <= Texture::kMaxSide; }

// The file's size, shrunk with its shape kept to the least that still covers `cover`; never grown.
QSize CoveringSize(QSize stored, Texture::Cover cover) {
  if (cover.IsNone()) return stored;
  const double scale = std::max(double(cover.width) / stored.width(), double(cover.height) / stored.height());
  if (scale >= 1) return stored;
  return {std::max(1, int(std::ceil(stored.width() * scale))), std::max(1, int(std::ceil(stored.height() * scale)))};
}

Bytes Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  if (!image.save(&buffer, format, quality))
    throw std::runtime_error(std::string("No picture can be saved as ") + format);
  return {buffer.data().begin(), buffer.data().end()};
}

// A pixel of RGBA bytes read as a little-endian word holds its alpha in the top byte, as a QRgb does, and Qt's
// premultiplying treats the other three alike.
uint32_t PixelAt(const uint8_t* row, qsizetype at) {
  uint32_t pixel;
  std::memcpy(&pixel, row + at * 4, 4);
  return qFromLittleEndian(pixel);
}

bool IsOpaque(const uint8_t* row, qsizetype pixels) {
  uint32_t all = ~uint32_t{0};
  for (qsizetype at = 0; at < pixels; ++at) all &= PixelAt(row, at);
  return qAlpha(all) == 0xff;
}

void CopyPremultiplied(const uint8_t* in, uint8_t* out, qsizetype pixels) {
  if (IsOpaque(in, pixels)) return void(std::memcpy(out, in, pixels * 4));
  for (qsizetype at = 0; at < pixels; ++at) {
    const uint32_t pixel = qToLittleEndian(qPremultiply(PixelAt(in, at)));
    std::memcpy(out + at * 4, &pixel, 4);
  }
}

// The pictures that DecodeShared handed out and someone still holds, by the digest of their files.
struct SharedPictures {
  std::mutex lock;
  std::map<QByteArray, std::weak_ptr<Texture>> byDigest;
};

SharedPictures& Shared() {
  static SharedPictures pictures;
  return pictures;
}

TexturePtr HeldPicture(SharedPictures& shared, const QByteArray& digest) {
  const auto known = shared.byDigest.find(digest);
  return known == shared.byDigest.end() ? nullptr : known->second.lock();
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

// A texture's own pixels go over in one pass, with no image in between, and opaque rows are copied as they are: a
// map's tiles come in by the dozen, a quarter of a megabyte each, in the frames that open the map.
QByteArray MaterialRows(const QImage& image) {
  const bool straight = image.format() == QImage::Format_RGBA8888;
  const QImage rgba = straight ? image : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const qsizetype rowBytes = qsizetype{4} * rgba.width();
  QByteArray rows(rowBytes * rgba.height(), Qt::Uninitialized);
  auto* out = reinterpret_cast<uint8_t*>(rows.data());
  for (int y = rgba.height() - 1; y >= 0; --y, out += rowBytes) {
    if (straight) {
      CopyPremultiplied(rgba.constScanLine(y), out, rgba.width());
    } else {
      std::memcpy(out, rgba.constScanLine(y), rowBytes);
    }
  }
  return rows;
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

TexturePtr Texture::Decode(ByteView file, Cover cover) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // These bytes come from outside, so Qt does not get to try every format it knows on them.
  for (const char* format : {"png", "jpeg", "webp", "gif", "bmp"}) {
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    if (!reader.canRead()) continue;
    if (!FitsTexture(reader.size())) return nullptr;
    // A JPEG is then decoded at a fraction of its size, which is faster as well as smaller.
    if (const QSize wanted = CoveringSize(reader.size(), cover); wanted != reader.size()) reader.setScaledSize(wanted);
    return ToTexture(reader.read());
  }
  return nullptr;
}

// Two threads may decode the same file at once: the first to finish keeps its picture, and the other hands that out.
TexturePtr Texture::DecodeShared(ByteView file, Cover cover) {
  QByteArray digest = QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(file.data()), std::ssize(file)), QCryptographicHash::Sha256);
  if (!cover.IsNone()) digest += QByteArray::number(cover.width) + 'x' + QByteArray::number(cover.height);
  SharedPictures& shared = Shared();
  {
    const std::lock_guard held(shared.lock);
    if (TexturePtr known = HeldPicture(shared, digest)) return known;
  }
  TexturePtr decoded = Decode(file, cover);
  if (!decoded) return nullptr;
  const std::lock_guard held(shared.lock);
  if (TexturePtr known = HeldPicture(shared, digest)) return known;
  std::erase_if(shared.byDigest, [](const auto& entry) { return entry.second.expired(); });
  shared.byDigest[digest] = decoded;
  return decoded;
}

TexturePtr Texture::Resized(int width, int height) const {
  RequireSize(width, height);
  return ToTexture(ViewOf(*this).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Bytes Texture::EncodePng() const { return Encode(ViewOf(*this), "png", -1); }

Bytes Texture::EncodeJpeg(int quality) const { return Encode(ViewOf(*this), "jpeg", std::clamp(quality, 1, 100)); }

}  // namespace engine
