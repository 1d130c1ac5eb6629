#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include <QColor>
#include <QFont>
#include <QMatrix4x4>
#include <QPointF>
#include <QQmlComponent>
#include <QQuick3DInstancing>
#include <QQuick3DTextureData>
#include <QSet>
#include <QVector3D>
#include <QtQuick3D/private/qquick3dnode_p.h>

#include "engine/base/ref.h"
#include "engine/qt/sprite_atlas.h"
#include "engine/qt/stage.h"
#include "engine/scene/texture.h"

namespace engine {

// A node that carries components as Group3D does, but a type of C++ rather than of QML, so that a template that is made
// by the dozen, such as a map pin, is quick to make.
class Node3D : public QQuick3DNode {
  Q_OBJECT
  Q_PROPERTY(QString script MEMBER _script)
  Q_PROPERTY(QString tag MEMBER _tag)
  Q_PROPERTY(QString colliderLayer MEMBER _colliderLayer)
  Q_PROPERTY(QVector3D colliderCenter MEMBER _colliderCenter)
  Q_PROPERTY(QVector3D colliderSize MEMBER _colliderSize)
  Q_PROPERTY(qreal colliderRadius MEMBER _colliderRadius)
  Q_PROPERTY(bool colliderTrigger MEMBER _colliderTrigger)

 private:
  QString _script, _tag, _colliderLayer;
  QVector3D _colliderCenter, _colliderSize;
  qreal _colliderRadius = 0.5;
  bool _colliderTrigger = false;
};

// A picture in its node's x-y plane or facing the camera, as Sprite3D and Text3D draw one, but no model of its own:
// the stage draws every one of a sorting order as instances of one quad, their pictures in one atlas. A Node3D and
// nothing else, so that a template with many of them is quick to make.
class InstancedQuad : public Node3D {
  Q_OBJECT

  Q_PROPERTY(qreal width READ Width WRITE SetWidth NOTIFY lookChanged)
  Q_PROPERTY(qreal height READ Height WRITE SetHeight NOTIFY lookChanged)
  Q_PROPERTY(QPointF anchor MEMBER _anchor WRITE SetAnchor NOTIFY lookChanged)
  Q_PROPERTY(bool billboard MEMBER _billboard WRITE SetBillboard NOTIFY lookChanged)
  Q_PROPERTY(qreal roll MEMBER _roll WRITE SetRoll NOTIFY lookChanged)
  Q_PROPERTY(bool round MEMBER _round WRITE SetRound NOTIFY lookChanged)
  Q_PROPERTY(int sortingOrder MEMBER _sortingOrder WRITE SetSortingOrder NOTIFY lookChanged)
  Q_PROPERTY(bool drawn MEMBER _drawn WRITE SetDrawn NOTIFY lookChanged)

 public:
  explicit InstancedQuad(bool billboard);
  ~InstancedQuad() override;

  // What the quad is drawn with, if it has a picture: `scene` is its node's transform in the world, `opacity` that of
  // the node and all above it.
  struct Look {
    QMatrix4x4 place;  // see the instanced shader
    QVector4D tint;
    QVector4D coordinates;
    QVector3D at;
  };
  std::optional<Look> Drawn(const QMatrix4x4& scene, float opacity, const SpriteAtlas& atlas) const;
  int SortingOrder() const { return _sortingOrder; }
  bool Billboard() const { return _billboard; }

  static bool IsQuad(const QQuick3DObject* node);
  // Marks what the quads at and below `node` draw as changed; poses of nodes change through here.
  static void TouchBelow(const QQuick3DObject& node);
  // The quads whose look or pose changed since the last call, and those gone since, which are not to be touched.
  struct Changes {
    QSet<InstancedQuad*> changed;
    QSet<const InstancedQuad*> gone;
    bool Empty() const { return changed.isEmpty() && gone.isEmpty(); }
  };
  static Changes TakeChanges();
  // Marks every quad as changed, as when the atlas moved their pictures.
  static void TouchAll();
  // Grows with every quad made: where two quads are as far from the camera, the older is drawn first.
  quint64 Sequence() const { return _sequence; }

 signals:
  void lookChanged();

 protected:
  virtual qreal NaturalWidth() const;
  virtual qreal NaturalHeight() const;
  void Show(SpriteAtlas::Held picture);
  QSizeF PictureSize() const { return _picture ? QSizeF(_picture->size) : QSizeF(); }
  // Multiplies the picture.
  QColor Tint() const { return _tint; }
  void SetTint(QColor tint);
  void Changed();
  static SpriteAtlas& Atlas();

 private:
  qreal Width() const { return _width >= 0 ? _width : NaturalWidth(); }
  qreal Height() const;
  void SetWidth(qreal width);
  void SetHeight(qreal height);
  void SetAnchor(QPointF anchor);
  void SetBillboard(bool billboard);
  void SetRoll(qreal roll);
  void SetRound(bool round);
  void SetSortingOrder(int order);
  void SetDrawn(bool drawn);
  template <typename T>
  void Assign(T& field, const T& value);

  qreal _width = -1, _height = -1;  // below 0: from the picture
  QPointF _anchor{0.5, 0.5};
  bool _billboard;
  qreal _roll = 0;
  bool _round = false;
  int _sortingOrder = 0;
  bool _drawn = true;
  QColor _tint = Qt::white;
  SpriteAtlas::Held _picture;
  quint64 _sequence;
};

// Sprite3D's counterpart: a picture resource or a texture, whose pixels over `pixelsPerUnit` are its natural size.
class InstancedSprite : public InstancedQuad, public Tracked {
  Q_OBJECT
  Q_PROPERTY(QString widget READ Widget CONSTANT)
  Q_PROPERTY(QString source MEMBER _source WRITE SetSource NOTIFY lookChanged)
  Q_PROPERTY(QColor color READ Tint WRITE SetTint NOTIFY lookChanged)
  Q_PROPERTY(qreal pixelsPerUnit MEMBER _pixelsPerUnit NOTIFY lookChanged)

 public:
  InstancedSprite() : InstancedQuad(false) {}

 private:
  static QString Widget() { return "SpriteRenderer"; }
  qreal NaturalWidth() const override;
  qreal NaturalHeight() const override;
  void SetSource(const QString& source);
  void Load();
  void ShowTexture(bool changed);

  QString _source;
  qreal _pixelsPerUnit = 100;
  TexturePtr _texture;
};

// Text3D's counterpart: one outlined line of plain text, elided when long, `size` units to a letter.
class InstancedText : public InstancedQuad {
  Q_OBJECT
  Q_PROPERTY(QString widget READ Widget CONSTANT)
  Q_PROPERTY(QString text MEMBER _text WRITE SetText NOTIFY lookChanged)
  Q_PROPERTY(qreal size MEMBER _size NOTIFY lookChanged)
  Q_PROPERTY(QFont font MEMBER _font WRITE SetFont NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER _textColor WRITE SetTextColor NOTIFY lookChanged)
  Q_PROPERTY(QColor outline MEMBER _outline WRITE SetOutline NOTIFY lookChanged)

 public:
  InstancedText();

 private:
  static QString Widget() { return "TextMesh"; }
  qreal NaturalWidth() const override;
  qreal NaturalHeight() const override;
  void componentComplete() override;
  void SetText(const QString& text);
  void SetFont(const QFont& font);
  void SetTextColor(QColor color);
  void SetOutline(QColor color);
  void Paint();

  QString _text;
  qreal _size = 0.3;
  QFont _font;
  QColor _textColor = Qt::black, _outline = Qt::white;
  bool _complete = false;
};

// The instances of one layer: every shown quad of one sorting order that faces the camera, or every one that does not.
class QuadInstances : public QQuick3DInstancing {
  Q_OBJECT

 public:
  using Entry = InstanceTableEntry;

  const QByteArray& Table() const { return _table; }
  // Where the next table is written, in place of the last one's.
  QByteArray& Next(int count);
  // Hands Qt the next table if it differs from the one it has, and says whether it did.
  bool ShowNext();

 private:
  QByteArray getInstanceBuffer(int* instanceCount) override;

  QByteArray _table, _next;
};

// The atlas's pixels as one world's texture.
class AtlasPixels : public QQuick3DTextureData {
  Q_OBJECT

 public:
  AtlasPixels() { setHasTransparency(true); }
  void Show(const QImage& pixels);
};

// What draws the quads of one world: one model for each layer, made as quads come to it, and the atlas's texture.
class InstancedLayers {
 public:
  InstancedLayers(QQmlEngine& qml, QQuick3DObject& world, SpriteAtlas& atlas);
  ~InstancedLayers();

  // Hands each layer what its quads show now, far to near, if anything may have changed.
  void Update();
  // One of the layers' models, which do not count as what stands in the world.
  bool IsLayer(const QQuick3DObject* node) const;
  using Key = std::pair<int, bool>;  // the sorting order, and whether they face the camera
  std::vector<DrawnQuad> Drawn(Key key) const;
  // How many rows were written since this was made, and how many tables were handed to Qt.
  int RowsWritten() const { return _rowsWritten; }
  int TablesShown() const { return _tablesShown; }

 private:
  struct Layer {
    std::unique_ptr<QuadInstances> instances;
    std::unique_ptr<QObject> model;
  };
  // What one shown quad draws, kept from frame to frame so that only the quads that change are worked out again.
  struct Row {
    QQuick3DInstancing::InstanceTableEntry entry;
    QVector3D at;
    quint64 sequence = 0;
  };
  using Rows = QHash<const InstancedQuad*, Row>;
  Layer& LayerOf(Key key);
  void ShowAtlas();
  // Works out the row of one changed quad again, in its layer or in none.
  void Place(const InstancedQuad& quad);
  void Remove(const InstancedQuad* quad);
  void Sort(Key key, const Rows& rows);

  QQmlEngine& _qml;
  QQuick3DObject& _world;
  SpriteAtlas& _atlas;
  std::unique_ptr<AtlasPixels> _pixels = std::make_unique<AtlasPixels>();
  int _shownVersion = -1, _shownLayout = -1;
  std::unique_ptr<QQmlComponent> _layerType;
  std::map<Key, Layer> _layers;
  std::map<Key, Rows> _rows;
  QHash<const InstancedQuad*, Key> _keys;
  std::set<Key> _unsorted;
  std::vector<std::pair<float, std::pair<quint64, const Row*>>> _order;
  QVector3D _eye;
  int _rowsWritten = 0, _tablesShown = 0;
};

}  // namespace engine
