#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QImage>
#include <QRectF>

namespace engine {

// Pictures packed side by side into one texture, so that the sprites that show them can be drawn together. A picture
// stays while someone holds its entry; when the texture is full, the pictures still held are packed again, and the
// texture grows when that is not enough.
class SpriteAtlas {
 public:
  struct Entry {
    QImage image;  // premultiplied, shrunk to fit the largest side asked for
    QSize size;    // the picture's own, which the image may have been shrunk from
    QRect place;   // in the atlas's pixels, from the top left
  };
  // Larger pictures are shrunk to this: the sprites that share an atlas are small on the screen.
  static constexpr int kLargestSide = 512;
  using Held = std::shared_ptr<const Entry>;

  SpriteAtlas();

  // Grows by one with every change of the pixels.
  int Version() const { return _version; }
  // Grows whenever pictures held before may have moved or the atlas changed its size, which changes their coordinates.
  int Layout() const { return _layout; }
  // Top row first; null before the first entry.
  const QImage& Pixels() const { return _pixels; }
  // Lets the pixels go once no one holds an entry.
  void Trim();
  // The entry of `key`, painted once for all who hold it; an empty key paints one for the caller alone. Null for a
  // null picture.
  Held Hold(const QString& key, const std::function<QImage()>& paint, int largestSide = kLargestSide);
  // Where the entry lies, as the quad's texture coordinates take it: x, y, width and height, from the lower left.
  QRectF Coordinates(const Entry& entry) const;

 private:
  bool Place(Entry& entry);
  void Repack();

  QSize _size;
  QImage _pixels;
  QHash<QString, std::weak_ptr<Entry>> _shared;
  std::vector<std::weak_ptr<Entry>> _entries;
  // Shelves are filled left to right, each as high as the first picture on it.
  int _shelfTop = 0, _shelfHeight = 0, _shelfRight = 0;
  int _version = 0, _layout = 0;
};

}  // namespace engine
