/*
 * Turns an image or an SVG file into pixels as a look asks. Each source is wrapped as a function
 * that cuts a part at a given size; one pipeline then cuts or nine-slices it, mirrors, recolours
 * and masks it, in that order. PaintPictureFile keeps its results in a cache keyed by file and
 * look, while PaintPicture and Rasterize paint afresh at each call. Parsed SVGs have a cache of
 * their own, which painting and size queries share.
 */
#include "engine/qt/picture_painter.h"

#include <array>
#include <functional>

#include <QCache>
#include <QDataStream>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "engine/qt/texture_image.h"
#include "engine/scene/codecs.h"

namespace engine {
namespace {

// 48 MiB: PaintPictureFile gives each image's byte count as its cost.
constexpr qsizetype kCachedBytes = 48 << 20;
// A number of drawings, since each is inserted at QCache's default cost of 1.
constexpr qsizetype kCachedDrawings = 256;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
// The alpha bits are zero, and tints are compared whole: 0xFFFFFFFF differs from this and goes
// through Recolour, which then leaves the colours as they were.
constexpr QRgb kWhite = 0xFFFFFF;

// Gives a part of a picture, from 0 to 1, at a size in pixels.
using Cutter = std::function<QImage(QRectF part, QSize pixels)>;

// A new QImage holds whatever was in its memory, so it has to be cleared before anything is
// painted over it.
QImage Blank(QSize size) {
  QImage image(size, kFormat);
  image.fill(Qt::transparent);
  return image;
}

QCache<QByteArray, QImage>& Painted() {
  static QCache<QByteArray, QImage> painted(kCachedBytes);
  return painted;
}

// The cache owns the drawing and drops the least recently used one to make room, so the reference
// is for use at once and not for keeping. A file that would not parse is kept too, and is not read
// again.
QSvgRenderer& Drawing(const QString& file) {
  static QCache<QString, QSvgRenderer> drawings(kCachedDrawings);
  if (!drawings.contains(file)) drawings.insert(file, new QSvgRenderer(file));
  return *drawings[file];
}

// Draws the whole SVG larger and shifted, so that the wanted part lands on the image. For the
// right half, part (0.5, 0, 0.5, 1), at 100 x 100 pixels, the whole is 200 x 100 and starts at x =
// -100. The part's width and height are divisors and must be above zero.
QImage CutDrawing(QSvgRenderer& drawing, QRectF part, QSize pixels) {
  QImage image = Blank(pixels);
  QPainter painter(&image);
  const QSizeF whole(pixels.width() / part.width(), pixels.height() / part.height());
  drawing.render(&painter, QRectF({-part.x() * whole.width(), -part.y() * whole.height()}, whole));
  return image;
}

QImage CutImage(const QImage& image, QRectF part, QSize pixels) {
  // Rounds outwards, so pixels that are partly covered count: 0.25 to 0.75 of a 10 pixel width is
  // 2.5 to 7.5, which takes columns 2 to 7. A null image or a part outside the picture leaves
  // nothing, and the result is transparent.
  const QRect crop = QTransform::fromScale(image.width(), image.height()).mapRect(part).toAlignedRect() & image.rect();
  if (crop.isEmpty()) return Blank(pixels);
  return image.copy(crop).convertToFormat(kFormat).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The four edges of three slices along one side. Borders shrink alike when the side is too short for them.
std::array<int, 4> SliceEdges(qreal first, qreal last, int length) {
  // Borders of 30 and 10 on a side of 20 are halved to 15 and 5, giving 0, 15, 15, 20 with an
  // empty middle. The max below keeps the edges in order when both borders round up: 1.5 and 1.5
  // on 3 give 0, 2, 2, 3.
  const qreal shrink = first + last > length ? length / (first + last) : 1;
  const int inner = qRound(first * shrink);
  return {0, inner, std::max(inner, length - qRound(last * shrink)), length};
}

QImage NineSlice(const Cutter& cut, QSizeF units, const PictureLook& look) {
  // At this size a border is as thick in the source as in the result, so corners keep their scale
  // while the sides have room. With 20 units, density 2 and borders of 4, the source edges are 0,
  // 8, 32, 40, and on 100 pixels they become 0, 8, 92, 100. The whole picture is cut here;
  // look.part plays no role.
  const QSize natural = (units * look.density).toSize().expandedTo({1, 1});
  const QImage source = cut({0, 0, 1, 1}, natural);
  const QMarginsF border = look.border * look.density;
  const auto fromX = SliceEdges(border.left(), border.right(), natural.width());
  const auto fromY = SliceEdges(border.top(), border.bottom(), natural.height());
  const auto toX = SliceEdges(border.left(), border.right(), look.pixels.width());
  const auto toY = SliceEdges(border.top(), border.bottom(), look.pixels.height());

  QImage image = Blank(look.pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int slice = 0; slice < 9; ++slice) {
    // Slices run row by row: number 5 has x = 2 and y = 1, the right column of the middle row.
    const auto between = [x = slice % 3, y = slice / 3](const auto& xs, const auto& ys) {
      return QRect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
    };
    const QRect from = between(fromX, fromY), to = between(toX, toY);
    if (!from.isEmpty() && !to.isEmpty()) painter.drawImage(to, source, from);
  }
  return image;
}

void Recolour(QImage& image, const PictureLook& look) {
  if (!look.grey && look.tint == kWhite) return;
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    // The grey value has no alpha of its own, so alpha is taken from the pixel below. Colours are
    // premultiplied, and a tint only scales them down, so none can exceed its alpha: red 200 under
    // a tint of 128 becomes 100.
    const QRgb base = look.grey ? 0x010101 * qGray(pixel) : pixel;
    pixel = qRgba(qRed(base) * qRed(look.tint) / 255, qGreen(base) * qGreen(look.tint) / 255,
                  qBlue(base) * qBlue(look.tint) / 255, qAlpha(pixel));
  }
}

// Painting the shape with the picture as its brush gives it a smooth edge, which clipping would not.
QImage Masked(const QImage& image, const QPainterPath& shape) {
  QImage masked = Blank(image.size());
  QPainter painter(&masked);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(shape, image);
  return masked;
}

QPainterPath RoundedBox(QRectF box, qreal radius) {
  // A radius of 30 on a 100 x 40 box becomes 20, which makes the short ends half circles.
  radius = std::min({radius, box.width() / 2, box.height() / 2});
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

QPainterPath Sector(QRectF box, qreal from, qreal sweep) {
  QPainterPath path(box.center());
  // Qt counts angles anticlockwise from three o'clock, hence 90 - from and the negative sweep:
  // from 90, sweep 90 runs from three o'clock to six. The ellipse is three times the box's size,
  // so its curve passes outside the corners and only the two straight edges cut the picture.
  path.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90 - from, -sweep);
  path.closeSubpath();
  return path;
}

QImage Paint(const Cutter& cut, QSizeF units, const PictureLook& look) {
  QImage image = look.border.isNull() ? cut(look.part, look.pixels) : NineSlice(cut, units, look);
  image.convertTo(kFormat);
  // Mirrored before masking, so that the sector still runs clockwise from the top in a mirrored
  // picture.
  image.mirror(look.mirrorX, look.mirrorY);
  Recolour(image, look);
  if (look.radius > 0) image = Masked(image, RoundedBox(image.rect(), look.radius));
  if (look.sweep < 360) image = Masked(image, Sector(image.rect(), look.sweepFrom, look.sweep));
  return image;
}

// Case matters: a name ending in ".SVG" is read as an image.
bool IsDrawing(const QString& file) { return file.endsWith(".svg"); }

QImage PaintFile(const QString& file, const PictureLook& look) {
  if (!IsDrawing(file)) return PaintPicture(QImage(file), look);
  QSvgRenderer& drawing = Drawing(file);
  return Paint(std::bind_front(CutDrawing, std::ref(drawing)), drawing.defaultSize(), look);
}

// Holds each field of PictureLook. A field added there must be added here too, or looks that
// differ only in it would share one cached image.
QByteArray KeyOf(const QString& file, const PictureLook& look) {
  QByteArray key;
  QDataStream stream(&key, QIODevice::WriteOnly);
  stream << file << look.pixels << look.part << look.mirrorX << look.mirrorY << look.border << look.density
         << look.radius << look.tint << look.grey << look.sweepFrom << look.sweep;
  return key;
}

}  // namespace

bool PictureLook::IsPlain() const {
  return !mirrorX && !mirrorY && border.isNull() && radius <= 0 && tint == kWhite && !grey && sweep >= 360;
}

QImage PaintPicture(const QImage& picture, const PictureLook& look) {
  return Paint(std::bind_front(CutImage, std::cref(picture)), picture.size(), look);
}

QImage PaintPictureFile(const QString& file, const PictureLook& look) {
  QCache<QByteArray, QImage>& painted = Painted();
  const QByteArray key = KeyOf(file, look);
  if (const QImage* cached = painted[key]) return *cached;
  const QImage image = PaintFile(file, look);
  // QCache deletes at once an image that costs more than its whole limit, such as 4096 x 4096 at
  // 64 MiB. That is why the local image is returned and not the cached one.
  painted.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

void ForgetPaintedPictures() { Painted().clear(); }

std::optional<Vector2> Codecs::PictureSize(const std::string& file) {
  const QString name = QString::fromStdString(file);
  // QImageReader can usually tell the size from the file's header without decoding the pixels.
  const QSize size = IsDrawing(name) ? Drawing(name).defaultSize() : QImageReader(name).size();
  return size.isEmpty() ? std::nullopt : std::optional(Vector2(size.width(), size.height()));
}

TexturePtr Codecs::Rasterize(const std::string& file, int width, int height) {
  return ToTexture(PaintFile(QString::fromStdString(file), {.pixels = {width, height}}));
}

}  // namespace engine
