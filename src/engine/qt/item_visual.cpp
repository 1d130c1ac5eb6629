/*
 * Poses, sizes, stacks and parents a Qt Quick item for a scene object whose y counts upwards. The
 * template or layout keeps the item's x and y; a pose set by code is held as a shift from that
 * laid out place and drawn by a transform. Reading a position adds the shift to the place, writing
 * one stores the difference, and both settle the stage first. As a shift only holds for one
 * parent, the position asked for is kept too and set again on attaching.
 */
#include "engine/qt/item_visual.h"

#include <QMatrix4x4>
#include <QQmlProperty>
#include <QQuaternion>
#include <private/qquickitem_p.h>

#include "engine/qt/stage.h"

namespace engine {

// Moves, turns and scales an item about its pivot, leaving its x, y and size to the template.
class PoseTransform : public QQuickTransform {
 public:
  explicit PoseTransform(QQuickItem* item) : QQuickTransform(item), _item(item) {
    appendToItem(item);
    // The pivot is a fraction of the size, so a resize moves the point that the matrix turns
    // about.
    connect(item, &QQuickItem::widthChanged, this, &PoseTransform::update);
    connect(item, &QQuickItem::heightChanged, this, &PoseTransform::update);
  }

  void Show(const Pose& shift, Vector2 pivot) {
    if (shift == _shift && pivot == _pivot) return;
    _shift = shift;
    _pivot = pivot;
    update();
  }

  // Items count y downwards, which mirrors the shift and the turn.
  void applyTo(QMatrix4x4* matrix) const override {
    // The pivot counts from the bottom left: (0.5, 1) on a 200 by 100 item is the point (100, 0),
    // the middle of the top edge.
    const float x = _pivot.x * _item->width();
    const float y = (1 - _pivot.y) * _item->height();
    const Quaternion& turn = _shift.rotation;
    // A point goes through these steps from the last to the first: pivot to the origin, scale,
    // turn, then back with the shift added.
    matrix->translate(x + _shift.position.x, y - _shift.position.y);
    if (turn != Quaternion()) *matrix *= QMatrix4x4(Flat(QQuaternion(turn.w, -turn.x, turn.y, -turn.z)));
    matrix->scale(_shift.scale.x, _shift.scale.y);
    matrix->translate(-x, -y);
  }

 private:
  static QTransform Flat(const QQuaternion& turn) {
    const QMatrix3x3 m = turn.toRotationMatrix();
    // Only the x-y part is kept, so a turn of 60 degrees about y halves the width without
    // perspective. QTransform multiplies row vectors, hence the transposed order.
    return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), 0, 0};
  }

  QQuickItem* _item;
  Pose _shift;
  Vector2 _pivot;
};

ItemVisual::ItemVisual(QQuickItem* item, TemplateInstance instance, bool attached, bool visible)
    : QtVisual(item, std::move(instance)), _item(item), _attached(attached), _visible(visible) {
  if (const QVariant pivot = item->property("pivot"); pivot.isValid()) {
    _pivot = {pivot.toPointF().x(), pivot.toPointF().y()};
  }
}

ItemVisual::~ItemVisual() {
  Stage::Current().Forget(_item);
  // Its host may be about to go, and its bindings must not see a null parent.
  if (_movedByCode && OutlivedByTemplate()) _item->setParentItem(Stage::Current().Offstage());
}

void ItemVisual::GiveTo(SceneObject& object) {
  const auto item = std::make_shared<QQuickItem>();
  item->setSize({100, 100});
  auto visual = std::make_unique<ItemVisual>(item.get(), item, false, true);
  // Counts as placed, so that Attach sets its position and SetSize keeps its pivot still.
  visual->_placed = true;
  Promote(object, std::move(visual));
}

void ItemVisual::Bind(SceneObject& object) {
  QtVisual::Bind(object);
  Stage::Current().Remember(_item, &object);
}

// ---- Place in the tree

QQuickItem* ItemVisual::Host() const {
  auto* host = _item->property("childHost").value<QQuickItem*>();
  return host ? host : _item;
}

// Objects that draw nothing become rectangles when they stand between this and an item above.
QQuickItem* ItemVisual::FindHost() const {
  const Ref<SceneObject> parent = Object().Parent();
  Ref<SceneObject> above = parent;
  while (above && above->HasKind(VisualKind::Plain)) above = above->Parent();
  // With no item above there is nothing to stand in, and MoveInto then parks this one offstage.
  if (!Of(above)) return nullptr;
  if (above != parent) GiveTo(*parent);
  return Of(parent)->Host();
}

void ItemVisual::MoveInto(QQuickItem* host) {
  _attached = host != nullptr;
  _movedByCode = true;
  _item->setParentItem(host ? host : Stage::Current().Offstage());
}

// The host comes first: stacking compares parent items, and the shift is measured from the place
// in the new parent.
void ItemVisual::Attach() {
  MoveInto(FindHost());
  if (_attached) Restack();
  if (_placed) SetPosition(_placedAt);
}

void ItemVisual::Restack() {
  const Ref<SceneObject> parent = Object().Parent();
  if (!parent) return;
  const auto neighbour = [&](int index) {
    const ItemVisual* other = Of(parent->ChildAt(index));
    return other && other->_item->parentItem() == _item->parentItem() ? other->_item : nullptr;
  };
  const int own = Object().SiblingIndex();
  // Items can only be stacked against others of the same parent, so siblings that have no item or
  // lie elsewhere are passed over.
  for (int index = own + 1; index < parent->ChildCount(); ++index) {
    if (const QQuickItem* next = neighbour(index)) return _item->stackBefore(next);
  }
  const QList<QQuickItem*> siblings = _item->parentItem()->childItems();
  if (siblings.last() != _item) _item->stackAfter(siblings.last());
}

void ItemVisual::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) == visible) return;
  Write("visible", visible);
  // Below a hidden item nothing announces the change, so a layout or a row there would keep its old arrangement.
  QQuickItem* parent = _item->parentItem();
  if (!parent || parent->isVisible()) return;
  if (parent->inherits("QQuickLayout")) QQuickItemPrivate::get(_item)->implicitWidthChanged();
  if (parent->inherits("QQuickBasePositioner")) parent->polish();
}

// ---- Pose

QPointF ItemVisual::PivotPoint() const { return {_pivot.x * _item->width(), (1 - _pivot.y) * _item->height()}; }

// The way from the parent's pivot to this one, without the shift. A 40 by 20 item at (10, 20) in a
// 200 by 100 parent, both pivots central, gives (30, 30) - (100, 50), returned as (-70, 20).
Vector2 ItemVisual::LaidOutPosition() const {
  Stage::Current().Settle();
  const ItemVisual* parent = _attached ? Of(Object().Parent()) : nullptr;
  QPointF point = PivotPoint() + _item->position();
  if (parent) {
    for (auto* each = _item->parentItem(); each && each != parent->_item; each = each->parentItem()) {
      point += each->position();
    }
    point -= parent->PivotPoint();
  }
  return {point.x(), -point.y()};
}

Pose ItemVisual::GetPose() const { return {_shift.position + LaidOutPosition(), _shift.rotation, _shift.scale}; }

void ItemVisual::SetPosition(Vector3 position) {
  _placed = true;
  _placedAt = position;
  // Laid out at (-70, 20) and asked for (0, 0), the shift is (70, -20): 70 to the right and 20
  // down on the screen.
  _shift.position = position - LaidOutPosition();
  ShowPose();
}

void ItemVisual::SetRotation(Quaternion rotation) {
  _shift.rotation = rotation;
  ShowPose();
}

void ItemVisual::SetScale(Vector3 scale) {
  _shift.scale = scale;
  ShowPose();
}

void ItemVisual::ShowPose() {
  // An item that was never moved goes without a transform; once made, it stays, as it must also
  // show the return to no shift.
  if (!_transform && _shift == Pose()) return;
  if (!_transform) _transform = new PoseTransform(_item);
  _transform->Show(_shift, _pivot);
}

// ---- Rectangle

Vector2 ItemVisual::GetSize() const {
  Stage::Current().Settle();
  return {_item->width(), _item->height()};
}

Vector2 ItemVisual::GetPreferredSize() const {
  Stage::Current().Settle();
  return {_item->implicitWidth(), _item->implicitHeight()};
}

void ItemVisual::SetSize(Vector2 size) {
  const Vector2 before = GetSize();
  if (size == before) return;
  const bool keepsPivot = _placed || _item->property("pivot").isValid();
  // Read before the lengths change: widening from 100 to 200 moves a central pivot 50 to the
  // right, which the shift then takes back.
  const Vector3 position = GetPose().position;
  _resized = true;
  if (size.x != before.x) WriteLength("width", "Layout.preferredWidth", "implicitWidth", size.x);
  if (size.y != before.y) WriteLength("height", "Layout.preferredHeight", "implicitHeight", size.y);
  if (keepsPivot) SetPosition(position);
}

// A layout sizes its children itself, so it has to be asked.
void ItemVisual::WriteLength(const char* length, const char* preferred, const char* implicit, float value) {
  const bool inLayout = _item->parentItem() && _item->parentItem()->inherits("QQuickLayout");
  // The attached property is found through the imports of the item's QML context; where that
  // fails, the implicit length tells the layout instead.
  if (inLayout && !QQmlProperty::write(_item, QLatin1String(preferred), value, qmlContext(_item)))
    Write(implicit, value);
  Write(length, value);
}

void ItemVisual::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  // The shift stays, so the same place now has another position, which a later Attach must ask
  // for.
  _placedAt = GetPose().position;
  ShowPose();
}

void ItemVisual::SetBlocksPointer(bool blocks) {
  if (!Set("blocksPointer", blocks)) _item->setProperty("blocksPointer", blocks);
}

void ItemVisual::CopyChangesFrom(const Visual& other) {
  QtVisual::CopyChangesFrom(other);
  const auto* original = dynamic_cast<const ItemVisual*>(&other);
  if (!original) return;
  // The pivot and size go before the position, which depends on both. Size and position are copied
  // only if code set them, so that otherwise the layout still decides.
  SetPivot(original->_pivot);
  if (original->_resized) SetSize(original->GetSize());
  SetRotation(original->_shift.rotation);
  SetScale(original->_shift.scale);
  if (original->_placed) SetPosition(original->GetPose().position);
}

// ---- Canvas

void CanvasVisual::Attach() { MoveInto(Stage::Current().Content()); }

Pose CanvasVisual::GetPose() const {
  const Stage& stage = Stage::Current();
  // The middle of the stage, whatever position was set: (960, 540) for 1920 by 1080.
  return {{stage.Width() / 2, stage.Height() / 2}, {}, Vector3::One() * Item()->scale()};
}

}  // namespace engine
