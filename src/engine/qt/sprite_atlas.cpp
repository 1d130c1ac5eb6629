/*
 * Packs pictures onto shelves in one square image that starts at 1024 pixels a side and doubles up
 * to 4096. Hold finds a key's entry or paints a new one and draws it at the next free place; when
 * Place finds none, Repack lays out the entries still held and draws them all again. The atlas
 * keeps weak pointers only, so its callers decide how long an entry lives.
 */
#include "engine/qt/sprite_atlas.h"

#include <algorithm>

#include <QPainter>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kStartSize = 1024;
constexpr int kLargestSize = 4096;
// Space around each picture, so that the smaller mipmap levels do not blend neighbours.
constexpr int kGap = 4;

}  // namespace

SpriteAtlas::SpriteAtlas() : _size(kStartSize, kStartSize) {}

void SpriteAtlas::Trim() {
  if (std::ranges::any_of(_entries, [](const std::weak_ptr<Entry>& each) { return !each.expired(); })) return;
  _entries.clear();
  _shared.clear();
  _pixels = QImage();
  _size = {kStartSize, kStartSize};
  _shelfTop = _shelfHeight = _shelfRight = 0;
  // The counters go on instead of starting again, so that whoever compares them with an earlier
  // number notices the reset.
  ++_version;
  ++_layout;
}

SpriteAtlas::Held SpriteAtlas::Hold(const QString& key, const std::function<QImage()>& paint, int largestSide) {
  if (!key.isEmpty()) {
    // A key whose last holder has let go gives null here and is painted again.
    if (std::shared_ptr<Entry> found = _shared.value(key).lock()) return found;
  }
  const QImage image = paint();
  if (image.isNull()) return nullptr;
  // A copy of its own: the picture may be a view of a texture's pixels.
  QImage pixels = image.width() > largestSide || image.height() > largestSide
                      ? image.scaled(largestSide, largestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      : image.copy();
  auto entry =
      std::make_shared<Entry>(Entry{pixels.convertToFormat(QImage::Format_RGBA8888_Premultiplied), image.size(), {}});
  // This drops the dead entries from the lists only; their room in the pixels stays taken until
  // Repack.
  std::erase_if(_entries, [](const std::weak_ptr<Entry>& each) { return each.expired(); });
  _shared.removeIf([](const auto& each) { return each.value().expired(); });
  _entries.push_back(entry);
  if (!key.isEmpty()) _shared.insert(key, entry);
  ++_version;
  // The first entry goes through Repack as well, which is what makes the image.
  if (_pixels.isNull() || !Place(*entry)) {
    Repack();
  } else {
    QPainter painter(&_pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(entry->place.topLeft(), entry->image);
  }
  return entry;
}

// Places count from the top and texture coordinates from the bottom, hence the flip. In an atlas
// of 1024, an entry of 256 by 128 at (4, 4) has its lower edge at 1 - 132 / 1024, about 0.871,
// with a width of 0.25 and a height of 0.125.
QRectF SpriteAtlas::Coordinates(const Entry& entry) const {
  const double width = _size.width(), height = _size.height();
  return {entry.place.x() / width, 1 - (entry.place.y() + entry.place.height()) / height, entry.place.width() / width,
          entry.place.height() / height};
}

// Takes the next room on the open shelf, or starts a shelf below it when the width runs out. A
// picture of 100 by 60 needs 108 by 68, the gap on both sides included. On false the shelf may
// already have moved on, so Repack resets the shelves before each try.
bool SpriteAtlas::Place(Entry& entry) {
  const QSize need = entry.image.size() + QSize(2 * kGap, 2 * kGap);
  if (_shelfRight + need.width() > _size.width()) {
    _shelfTop += _shelfHeight;
    _shelfRight = _shelfHeight = 0;
  }
  if (_shelfTop + need.height() > _size.height() || need.width() > _size.width()) return false;
  entry.place = QRect(QPoint(_shelfRight + kGap, _shelfTop + kGap), entry.image.size());
  _shelfRight += need.width();
  _shelfHeight = std::max(_shelfHeight, need.height());
  return true;
}

// Tallest first, which wastes least on shelves; the atlas doubles until all fit.
void SpriteAtlas::Repack() {
  ++_layout;
  std::vector<std::shared_ptr<Entry>> held;
  for (const std::weak_ptr<Entry>& each : _entries) {
    if (std::shared_ptr<Entry> entry = each.lock()) held.push_back(std::move(entry));
  }
  std::ranges::sort(held, std::greater{}, [](const auto& entry) { return entry->image.height(); });
  for (;;) {
    _shelfTop = _shelfHeight = _shelfRight = 0;
    if (std::ranges::all_of(held, [&](const auto& entry) { return Place(*entry); })) break;
    if (_size.width() >= kLargestSize) {
      Log::Warning("The pins' pictures do not fit into one texture: some are not drawn");
      break;
    }
    _size *= 2;
  }
  // The old pixels need not be copied, as every entry keeps its own image.
  _pixels = QImage(_size, QImage::Format_RGBA8888_Premultiplied);
  _pixels.fill(Qt::transparent);
  QPainter painter(&_pixels);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const auto& entry : held) painter.drawImage(entry->place.topLeft(), entry->image);
}

}  // namespace engine
