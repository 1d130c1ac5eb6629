#include "engine/qt/node_visual.h"

#include <QQuaternion>
#include <QQuick3DObject>
#include <QVector3D>

#include "engine/qt/instanced_sprites.h"
#include "engine/qt/stage.h"

namespace engine {

NodeVisual::NodeVisual(QQuick3DObject* node, TemplateInstance instance, bool visible)
    : QtVisual(node, std::move(instance)), _node(node), _visible(visible) {}

// What a node's property changes may change what the instanced quads below it show.
bool NodeVisual::Set(std::string_view property, const Json& value) {
  InstancedQuad::TouchBelow(*_node);
  return QtVisual::Set(property, value);
}

// An object that draws nothing becomes a node once it has one below it, so that its pose carries over.
void NodeVisual::Attach() {
  const Ref<SceneObject> parent = Object().Parent();
  if (parent && parent->HasKind(VisualKind::Plain)) {
    const TemplateInstance node = Stage::Current().MakeNode();
    Promote(*parent, std::make_unique<NodeVisual>(qobject_cast<QQuick3DObject*>(node.get()), node, true));
  }
  _node->setParentItem(Of(parent) ? Of(parent)->_node : Stage::Current().World());
  InstancedQuad::TouchBelow(*_node);
}

bool NodeVisual::IsAttached() const { return _node->parentItem() != nullptr; }

void NodeVisual::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) != visible) Write("visible", visible);
  InstancedQuad::TouchBelow(*_node);
}

Pose NodeVisual::GetPose() const {
  const auto position = _node->property("position").value<QVector3D>();
  const auto rotation = _node->property("rotation").value<QQuaternion>();
  const auto scale = _node->property("scale").value<QVector3D>();
  return {{position.x(), position.y(), -position.z()},
          {-rotation.x(), -rotation.y(), rotation.z(), rotation.scalar()},
          {scale.x(), scale.y(), scale.z()}};
}

void NodeVisual::SetPosition(Vector3 position) {
  _node->setProperty("position", QVector3D(position.x, position.y, -position.z));
  InstancedQuad::TouchBelow(*_node);
}

void NodeVisual::SetRotation(Quaternion rotation) {
  _node->setProperty("rotation", QQuaternion(rotation.w, -rotation.x, -rotation.y, rotation.z));
  InstancedQuad::TouchBelow(*_node);
}

void NodeVisual::SetScale(Vector3 scale) {
  _node->setProperty("scale", QVector3D(scale.x, scale.y, scale.z));
  InstancedQuad::TouchBelow(*_node);
}

void NodeVisual::CopyChangesFrom(const Visual& other) {
  QtVisual::CopyChangesFrom(other);
  Object().SetLocalPose(other.GetPose());
}

}  // namespace engine
