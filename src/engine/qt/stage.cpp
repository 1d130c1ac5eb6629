/*
 * Keeps the places in one window where things are drawn: the content item, an invisible item
 * beside it, and a 3D root with its layers of instanced quads and its viewport. The 3D parts are
 * made when first asked for and dropped together by ForgetEmptyWorld. There is one current stage,
 * which the constructor sets and the destructor clears, so Current may be called only between the
 * two.
 */
#include "engine/qt/stage.h"

#include <QQmlComponent>
#include <QQuick3DObject>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include "engine/qt/instanced_sprites.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Stage* current = nullptr;

// Tries children from the last painted to the first and the item itself after them, so the first
// hit is the one in front. Children may reach outside their parent, so a miss on the parent ends
// the search only where it clips.
QQuickItem* TopmostBelow(QQuickItem* item, QPointF windowPoint) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const auto isInside = [&] {
    bool invertible = false;
    // An item scaled to zero has no inverse transform and so contains no point.
    const QTransform toItem = QQuickItemPrivate::get(item)->itemToWindowTransform().inverted(&invertible);
    return invertible && item->contains(toItem.map(windowPoint));
  };
  if (item->clip() && !isInside()) return nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* hit = TopmostBelow(*child, windowPoint)) return hit;
  }
  return item->property("blocksPointer").toBool() && isInside() ? item : nullptr;
}

}  // namespace

Stage::Stage(QQuickWindow& window, QQmlEngine& qml)
    : _window(window), _qml(qml), _size(window.size()), _offstage(std::make_unique<QQuickItem>()) {
  current = this;
  // Hidden before it joins the window, so that nothing in it is ever drawn.
  _offstage->setVisible(false);
  _offstage->setSize({Canvas::kReferenceSize.x, Canvas::kReferenceSize.y});
  _offstage->setParentItem(Content());
}

Stage::~Stage() {
  _layers.reset();
  current = nullptr;
}

Stage& Stage::Current() { return *current; }

void Stage::Resize(QSize size) {
  // An empty size is ignored and the last real one stays.
  if (size.isEmpty() || std::exchange(_size, size) == size) return;
  emit resized();
}

void Stage::SetAmbientTime(qreal seconds) {
  if (std::exchange(_ambientTime, seconds) != seconds) emit ambientTimeChanged();
}

std::unique_ptr<QObject> Stage::MakeNode() {
  if (!_nodeType) {
    _nodeType = std::make_unique<QQmlComponent>(&_qml);
    _nodeType->setData("import QtQuick3D\nNode {}", {});
  }
  return std::unique_ptr<QObject>(_nodeType->create());
}

// The node and its layers are made together, so a null `_layers` tells the other methods that
// there is no 3D world.
QObject* Stage::WorldObject() {
  if (!_world) {
    _world = MakeNode();
    _layers = std::make_unique<InstancedLayers>(_qml, *qobject_cast<QQuick3DObject*>(_world.get()), _atlas);
  }
  return _world.get();
}

QObject* Stage::Viewport() {
  if (_viewport) return _viewport.get();
  QQmlComponent type(&_qml);
  type.setData("import kit3d\nViewport {}", {});
  _viewport.reset(type.createWithInitialProperties({{"offstage", QVariant::fromValue(Offstage())}}));
  return _viewport.get();
}

void Stage::ForgetEmptyWorld() {
  if (!_world) return;
  const auto isLayer = [&](const QQuick3DObject* node) { return _layers->IsLayer(node); };
  // The layers' own nodes stand in the world too, but do not keep it alive.
  if (!std::ranges::all_of(World()->childItems(), isLayer)) return;
  _layers.reset();
  _viewport.reset();
  _world.reset();
  _atlas.Trim();
  // Sent last, since a binding that reads `world` or `viewport` again on this signal makes new
  // ones, which must not meet the old.
  emit worldForgotten();
}

QQuick3DObject* Stage::World() { return qobject_cast<QQuick3DObject*>(WorldObject()); }

void Stage::ShowQuads() {
  if (_layers) _layers->Update();
}

std::pair<int, int> Stage::QuadWork() const {
  return _layers ? std::pair(_layers->RowsWritten(), _layers->TablesShown()) : std::pair(0, 0);
}

std::vector<DrawnQuad> Stage::DrawnQuads(int sortingOrder, bool billboard) const {
  return _layers ? _layers->Drawn({sortingOrder, billboard}) : std::vector<DrawnQuad>();
}

void Stage::Settle() {
  QQuickWindowPrivate* window = QQuickWindowPrivate::get(&_window);
  // Polishing can run code that calls back into Settle; the flag makes the inner call return at
  // once.
  if (_settling || window->itemsToPolish.isEmpty()) return;
  _settling = true;
  window->polishItems();
  _settling = false;
}

Ref<SceneObject> Stage::ObjectOf(QQuickItem* item) const {
  for (; item; item = item->parentItem()) {
    if (SceneObject* object = _objects.value(item)) return object;
  }
  return nullptr;
}

QQuickItem* Stage::ItemAt(QPointF windowPoint) {
  // Without this, items whose layout is still pending would be hit at their old places.
  Settle();
  return TopmostBelow(Content(), windowPoint);
}

}  // namespace engine
