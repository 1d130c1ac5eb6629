#pragma once

#include <array>
#include <vector>

#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/qt/sprite_atlas.h"
#include "engine/scene/scene_object.h"

class QQuick3DObject;

namespace engine {

class InstancedLayers;

// An instanced quad as its layer hands it to Qt: the rows of its place, its tint and where its picture lies in the
// atlas.
struct DrawnQuad {
  std::array<float, 12> place;
  std::array<float, 4> tint;
  std::array<float, 4> coordinates;
};

// Where items and nodes are drawn: the window's content, the root of 3D space, and a hidden place for the rest.
// Templates see it as the singleton `Stage`.
class Stage : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal width READ Width NOTIFY resized)
  Q_PROPERTY(qreal height READ Height NOTIFY resized)
  Q_PROPERTY(QObject* world READ WorldObject NOTIFY worldForgotten)
  Q_PROPERTY(QObject* viewport READ Viewport NOTIFY worldForgotten)
  // Seconds on the scaled clock, in whole ambient steps: what a template's ambient motion follows.
  Q_PROPERTY(qreal ambientTime READ AmbientTime NOTIFY ambientTimeChanged)

 public:
  Stage(QQuickWindow& window, QQmlEngine& qml);
  ~Stage() override;
  static Stage& Current();

  qreal Width() const { return _size.width(); }
  qreal Height() const { return _size.height(); }
  void Resize(QSize size);
  qreal AmbientTime() const { return _ambientTime; }
  void SetAmbientTime(qreal seconds);
  QPointF ToWindow(Vector2 screenPoint) const { return {screenPoint.x, Height() - screenPoint.y}; }
  Vector2 ToScreen(QPointF windowPoint) const { return {windowPoint.x(), Height() - windowPoint.y()}; }

  QQuickWindow& Window() const { return _window; }
  QQuickItem* Content() const { return _window.contentItem(); }
  // In the window, so that its items are laid out, but never shown.
  QQuickItem* Offstage() const { return _offstage.get(); }
  // Made on first use: 3D costs nothing until a template asks for it.
  QQuick3DObject* World();
  std::unique_ptr<QObject> MakeNode();
  // The pictures of every instanced quad, whichever world draws them.
  SpriteAtlas& Atlas() { return _atlas; }

  // Drops the viewport and the root of 3D space while nothing stands in it, so that the next 3D scene gets a
  // renderer of its own and the last one's caches go with it.
  void ForgetEmptyWorld();

  // Brings every layout up to date.
  void Settle();
  // Hands what the instanced quads show to their layers, once a frame.
  void ShowQuads();
  // What the layer of this sorting order draws, in drawing order.
  std::vector<DrawnQuad> DrawnQuads(int sortingOrder, bool billboard) const;
  // How many rows of instanced quads were worked out, and how many tables handed to Qt, since the world was made.
  std::pair<int, int> QuadWork() const;

  void Remember(QObject* item, SceneObject* object) { _objects.insert(item, object); }
  void Forget(QObject* item) { _objects.remove(item); }
  // The object of the item or of its nearest ancestor that has one.
  Ref<SceneObject> ObjectOf(QQuickItem* item) const;
  // The topmost item that takes the pointer there.
  QQuickItem* ItemAt(QPointF windowPoint);

 signals:
  void resized();
  void worldForgotten();
  void ambientTimeChanged();

 private:
  QObject* WorldObject();
  QObject* Viewport();

  QQuickWindow& _window;
  QQmlEngine& _qml;
  QSize _size;
  std::unique_ptr<QQuickItem> _offstage;
  std::unique_ptr<QQmlComponent> _nodeType;
  std::unique_ptr<QObject> _world;
  SpriteAtlas _atlas;
  std::unique_ptr<InstancedLayers> _layers;
  std::unique_ptr<QObject> _viewport;
  QHash<QObject*, SceneObject*> _objects;
  bool _settling = false;
  qreal _ambientTime = 0;
};

}  // namespace engine
