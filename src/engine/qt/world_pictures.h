#pragma once

#include <optional>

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
  // Rows as MaterialRows makes them; none keeps what was shown.
  void ShowRows(QSize size, const QByteArray& rows);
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
  ~PicturePixels() override;

 signals:
  void sourceChanged();

 private:
  void Load();
  void LetGo();
  void ShowTexture();

  QString _source;
  TexturePtr _texture;
  std::optional<uint64_t> _revision;  // of the texture, once its rows are shown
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

}  // namespace engine
