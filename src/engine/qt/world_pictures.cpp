/*
 * Fills the textures of 3D materials from a named picture or a painted line of text, and tells by
 * `loaded` when the size and the pixels or file are set. A new source drops the old texture, finds
 * the next one and follows its OnApplied; a drawing is passed on as a file. Objects that show the
 * same texture find each other in one list keyed by its address, so an entry must go before its
 * texture is released.
 */
#include "engine/qt/world_pictures.h"

#include <algorithm>
#include <unordered_map>

#include <QPainter>
#include <QPainterPath>

#include "engine/qt/json_variant.h"
#include "engine/qt/texture_image.h"
#include "engine/scene/codecs.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr int kMaxTextEms = 12;

// Which pixels show which texture. Each removes itself as it goes, so the list outlives every run and is never
// destroyed: the last of a run's pixels may go after the run.
std::unordered_multimap<const Texture*, const PicturePixels*>& Showing() {
  static auto& showing = *new std::unordered_multimap<const Texture*, const PicturePixels*>;
  return showing;
}

}  // namespace

void WorldPixels::ShowImage(const QImage& image) {
  ShowRows(image.size(), image.isNull() ? QByteArray() : MaterialRows(image));
}

void WorldPixels::ShowRows(QSize size, const QByteArray& rows) {
  // Without rows the old pixels stay in place; the zero size that comes with a null image is what
  // tells that there is nothing to show.
  if (!rows.isEmpty()) {
    setSize(size);
    setHasTransparency(true);
    setTextureData(rows);
  }
  _file.clear();
  _pixelSize = size;
  emit loaded();
}

void WorldPixels::ShowFile(const QString& file, QSizeF size) {
  _file = QUrl::fromLocalFile(file);
  _pixelSize = size;
  emit loaded();
}

PicturePixels::PicturePixels() { connect(this, &PicturePixels::sourceChanged, &PicturePixels::Load); }

PicturePixels::~PicturePixels() { LetGo(); }

void PicturePixels::LetGo() {
  if (!_texture) return;
  _texture->OnApplied.RemoveAll(this);
  const auto [first, last] = Showing().equal_range(_texture.get());
  // Others may be listed under the same texture, so only this object's own entry goes, not the
  // whole key.
  const auto mine = std::find_if(first, last, [this](const auto& each) { return each.second == this; });
  if (mine != last) Showing().erase(mine);
  _texture = nullptr;
  _revision.reset();
}

void PicturePixels::Load() {
  const std::string source = _source.toStdString();
  LetGo();
  _texture = Texture::Find(source);
  if (!_texture && !source.empty()) {
    const std::optional<std::string> file = Resources::LocateSprite(source);
    if (!file) Log::Fault("There is no picture " + source);
    if (file && file->ends_with(".svg")) {
      const Vector2 size = Codecs::PictureSize(*file).value_or(Vector2());
      return ShowFile(ToQt(*file), {size.x, size.y});
    }
    _texture = Resources::LoadTexture(source);
  }
  if (_texture) {
    _texture->OnApplied.Add(this, &PicturePixels::ShowTexture);
    Showing().emplace(_texture.get(), this);
  }
  ShowTexture();
}

// Rows made once for all who show the same pixels: a map's stand-in tiles each show a part of one texture, and the
// pins of a pool one picture.
void PicturePixels::ShowTexture() {
  if (!_texture) return ShowImage({});
  const auto [first, last] = Showing().equal_range(_texture.get());
  // One that is listed but has shown nothing yet has no revision and never matches. With three at
  // revision 4 and the texture moving to 5, the first one called makes the rows and the other two
  // take them over.
  const auto same = std::find_if(first, last, [this](const auto& each) {
    return each.second != this && each.second->_revision == _texture->Revision();
  });
  ShowRows({_texture->Width(), _texture->Height()},
           same != last ? same->second->textureData() : MaterialRows(ViewOf(*_texture)));
  _revision = _texture->Revision();
}

void TextPixels::componentComplete() {
  WorldPixels::componentComplete();
  // Connected only now, so the properties set while the component is created lead to one painting,
  // not one each.
  connect(this, &TextPixels::lookChanged, &TextPixels::Paint);
  Paint();
}

void TextPixels::Paint() {
  if (_text.isEmpty()) return ShowImage({});
  const QFontMetrics metrics(_font);
  // Line breaks become spaces here, and a font of 21 pixels gets at most 252 pixels before the
  // dots.
  const QString line = metrics.elidedText(_text.simplified(), Qt::ElideRight, _font.pixelSize() * kMaxTextEms);
  const int edge = std::max(1, _font.pixelSize() / 7);
  QPainterPath letters;
  letters.setFillRule(Qt::WindingFill);
  letters.addText(edge + 1, metrics.ascent(), _font, line);

  QImage image(metrics.horizontalAdvance(line) + 2 * (edge + 1), metrics.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen is centred on the contour, so half of its width falls inside the letters. Filling
  // afterwards covers that half and leaves `edge` pixels outside.
  painter.strokePath(letters, QPen(_outline, 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, _color);
  painter.end();
  ShowImage(image);
}

}  // namespace engine
