#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QString>

namespace engine {

// How a picture is to be turned into pixels.
struct PictureLook {
  QSize pixels;
  QRectF part{0, 0, 1, 1};  // of the picture, from 0 to 1 and from the top left
  bool mirrorX = false, mirrorY = false;
  QMarginsF border;   // the edges that do not stretch, in the picture's own units
  qreal density = 1;  // pixels for each unit of the border
  qreal radius = 0;   // in pixels
  QRgb tint = 0xFFFFFF;
  bool grey = false;
  qreal sweepFrom = 0, sweep = 360;  // the sector that is kept, in degrees clockwise from the top

  // True when the pixels need no more than cropping and scaling.
  bool IsPlain() const;
  bool operator==(const PictureLook&) const = default;
};

// An SVG is drawn at the very size asked for. The results are cached, within a bound.
QImage PaintPictureFile(const QString& file, const PictureLook& look);
QImage PaintPicture(const QImage& picture, const PictureLook& look);
// Empties that cache; only between frames, as the render thread paints while the main thread waits. The parsed
// drawings stay: a worker may be painting one.
void ForgetPaintedPictures();

}  // namespace engine
