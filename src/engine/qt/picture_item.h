#pragma once

#include <QColor>
#include <QQuickItem>

#include "engine/qt/picture_painter.h"
#include "engine/scene/texture.h"

namespace engine {

// Draws a picture resource or a texture for the kit's Picture, which describes the properties.
// It needs no shader, and so looks the same with every scene graph backend.
class PictureItem : public QQuickItem, public Tracked {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER _source NOTIFY sourceChanged)
  Q_PROPERTY(QString placeholder MEMBER _placeholder NOTIFY sourceChanged)
  Q_PROPERTY(QString fit MEMBER _fit NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
  Q_PROPERTY(bool grey MEMBER _grey NOTIFY lookChanged)
  Q_PROPERTY(bool drawn MEMBER _drawn NOTIFY lookChanged)
  Q_PROPERTY(QSizeF windowSize MEMBER _windowSize NOTIFY lookChanged)
  Q_PROPERTY(qreal sliceLeft MEMBER _sliceLeft NOTIFY lookChanged)
  Q_PROPERTY(qreal sliceTop MEMBER _sliceTop NOTIFY lookChanged)
  Q_PROPERTY(qreal sliceRight MEMBER _sliceRight NOTIFY lookChanged)
  Q_PROPERTY(qreal sliceBottom MEMBER _sliceBottom NOTIFY lookChanged)
  Q_PROPERTY(QString fill MEMBER _fill NOTIFY lookChanged)
  Q_PROPERTY(bool fillReversed MEMBER _fillReversed NOTIFY lookChanged)
  Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY lookChanged)
  Q_PROPERTY(QPointF uvOrigin MEMBER _uvOrigin NOTIFY lookChanged)
  Q_PROPERTY(QPointF uvSize MEMBER _uvSize NOTIFY lookChanged)

 public:
  explicit PictureItem(QQuickItem* parent = nullptr);

 signals:
  void sourceChanged();
  void lookChanged();

 private:
  // Where in the item the picture goes, and how it looks there.
  struct Plan {
    QRectF box;
    PictureLook look;
  };

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  QSGNode* ShowCardTexture(QSGNode* old, const Plan& plan);
  void Load();
  void OnTextureApplied();
  qreal Density() const;
  Plan MakePlan() const;
  QRectF FilledShare() const;

  QString _source;
  QString _placeholder;
  QString _fit = "contain";
  qreal _radius = 0;
  QColor _tint = Qt::white;
  bool _grey = false;
  bool _drawn = true;
  QSizeF _windowSize;  // the canvas scales with it, and so the picture needs other pixels
  qreal _sliceLeft = 0, _sliceTop = 0, _sliceRight = 0, _sliceBottom = 0;
  QString _fill = "horizontal";
  bool _fillReversed = false;
  qreal _fillAmount = 1;
  QPointF _uvOrigin{0, 0};
  QPointF _uvSize{1, 1};

  // What the source names: one of the two, or neither.
  TexturePtr _texture;
  QString _file;
  QSizeF _naturalSize;
  bool _pixelsChanged = true;
};

}  // namespace engine
