#include "engine/qt/world_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/qt/json_variant.h"
#include "engine/qt/texture_image.h"
#include "engine/scene/codecs.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr int kMaxTextEms = 12;

}  // namespace

void WorldPixels::ShowImage(const QImage& image) {
  if (!image.isNull()) {
    const QImage rows = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
    setSize(rows.size());
    setHasTransparency(true);
    setTextureData(QByteArray(reinterpret_cast<const char*>(rows.constBits()), rows.sizeInBytes()));
  }
  _file.clear();
  _pixelSize = image.size();
  emit loaded();
}

void WorldPixels::ShowFile(const QString& file, QSizeF size) {
  _file = QUrl::fromLocalFile(file);
  _pixelSize = size;
  emit loaded();
}

PicturePixels::PicturePixels() { connect(this, &PicturePixels::sourceChanged, &PicturePixels::Load); }

PictureSource FindPicture(const std::string& source) {
  if (TexturePtr texture = Texture::Find(source); texture || source.empty()) return {texture, {}};
  const std::optional<std::string> file = Resources::LocateSprite(source);
  if (!file) Log::Fault("There is no picture " + source);
  if (file && file->ends_with(".svg")) return {nullptr, ToQt(*file)};
  return {Resources::LoadTexture(source), {}};
}

void PicturePixels::Load() {
  if (_texture) _texture->OnApplied.RemoveAll(this);
  const PictureSource found = FindPicture(_source.toStdString());
  _texture = found.texture;
  if (!found.drawing.isEmpty()) {
    const Vector2 size = Codecs::PictureSize(found.drawing.toStdString()).value_or(Vector2());
    return ShowFile(found.drawing, {size.x, size.y});
  }
  if (_texture) _texture->OnApplied.Add(this, &PicturePixels::ShowTexture);
  ShowTexture();
}

void PicturePixels::ShowTexture() { ShowImage(_texture ? ViewOf(*_texture) : QImage()); }

void TextPixels::componentComplete() {
  WorldPixels::componentComplete();
  connect(this, &TextPixels::lookChanged, &TextPixels::Paint);
  Paint();
}

void TextPixels::Paint() { ShowImage(PaintTextLine(_text, _font, _color, _outline)); }

QImage PaintTextLine(const QString& text, const QFont& font, const QColor& color, const QColor& outline) {
  if (text.isEmpty()) return {};
  const QFontMetrics metrics(font);
  const QString line = metrics.elidedText(text.simplified(), Qt::ElideRight, font.pixelSize() * kMaxTextEms);
  const int edge = std::max(1, font.pixelSize() / 7);
  QPainterPath letters;
  letters.setFillRule(Qt::WindingFill);
  letters.addText(edge + 1, metrics.ascent(), font, line);

  QImage image(metrics.horizontalAdvance(line) + 2 * (edge + 1), metrics.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(letters, QPen(outline, 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, color);
  painter.end();
  return image;
}

}  // namespace engine
