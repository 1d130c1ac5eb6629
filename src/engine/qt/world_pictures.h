#pragma once

#include <QColor>
#include <QFont>
#include <QQuick3DTextureData>
#include <QSizeF>
#include <QUrl>

#include "engine/scene/texture.h"

namespace engine {

// Pixels for a 3D material, premultiplied. `pixelSize` is empty while there are none.
class WorldPixels : public QQuick3DTextureData {
  Q_OBJECT
  Q_PROPERTY(QSizeF pixelSize MEMBER _pixelSize NOTIFY loaded)
  // Set in place of the pixels for a drawing, which Qt then loads once for all who show it.
  Q_PROPERTY(QUrl file MEMBER _file NOTIFY loaded)

 signals:
  void loaded();

 protected:
  void ShowImage(const QImage& image);
  void ShowFile(const QString& file, QSizeF size);

 private:
  QSizeF _pixelSize{0, 0};
  QUrl _file;
};

// Those of a picture resource or of a texture.
class PicturePixels : public WorldPixels, public Tracked {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER _source NOTIFY sourceChanged)

 public:
  PicturePixels();

 signals:
  void sourceChanged();

 private:
  void Load();
  void ShowTexture();

  QString _source;
  TexturePtr _texture;
};

// Those of one line of text with an outline.
class TextPixels : public WorldPixels {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER _text NOTIFY lookChanged)
  Q_PROPERTY(QFont font MEMBER _font NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(QColor outline MEMBER _outline NOTIFY lookChanged)

 signals:
  void lookChanged();

 private:
  void componentComplete() override;
  void Paint();

  QString _text;
  QFont _font;
  QColor _color;
  QColor _outline;
};

// What a sprite's `source` names: a texture, found or loaded, or else a drawing's file. A missing one is a fault.
struct PictureSource {
  TexturePtr texture;
  QString drawing;
};
PictureSource FindPicture(const std::string& source);

// One line of text with an outline, elided when long; null for none.
QImage PaintTextLine(const QString& text, const QFont& font, const QColor& color, const QColor& outline);

}  // namespace engine
