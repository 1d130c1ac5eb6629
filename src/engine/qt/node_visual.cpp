#include "engine/qt/node_visual.h"

#include <QQuaternion>
#include <QVector3D>
#include <private/qquick3dnode_p.h>

#include "engine/qt/stage.h"

namespace engine {

NodeVisual::NodeVisual(QQuick3DObject* node, TemplateInstance instance, bool visible)
    : QtVisual(node, std::move(instance)), _node(node), _visible(visible) {}

// An object that draws nothing becomes a node once it has one below it, so that its pose carries over.
void NodeVisual::Attach() {
  const Ref<SceneObject> parent = Object().Parent();
  if (parent && parent->HasKind(VisualKind::Plain)) {
    const TemplateInstance node = Stage::Current().MakeNode();
    Promote(*parent, std::make_unique<NodeVisual>(qobject_cast<QQuick3DObject*>(node.get()), node, true));
  }
  _node->setParentItem(Of(parent) ? Of(parent)->_node : Stage::Current().World());
}

bool NodeVisual::IsAttached() const { return _node->parentItem() != nullptr; }

void NodeVisual::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) != visible) Write("visible", visible);
}

// The node's own accessors: a property looked up by its name goes through the template's whole chain of types, and
// the map moves hundreds of pins a frame.
Pose NodeVisual::GetPose() const {
  const QQuick3DNode& node = AsNode();
  const QVector3D position = node.position();
  const QQuaternion rotation = node.rotation();
  const QVector3D scale = node.scale();
  return {{position.x(), position.y(), -position.z()},
          {-rotation.x(), -rotation.y(), rotation.z(), rotation.scalar()},
          {scale.x(), scale.y(), scale.z()}};
}

void NodeVisual::SetPosition(Vector3 position) { AsNode().setPosition(QVector3D(position.x, position.y, -position.z)); }

void NodeVisual::SetRotation(Quaternion rotation) {
  AsNode().setRotation(QQuaternion(rotation.w, -rotation.x, -rotation.y, rotation.z));
}

void NodeVisual::SetScale(Vector3 scale) { AsNode().setScale(QVector3D(scale.x, scale.y, scale.z)); }

QQuick3DNode& NodeVisual::AsNode() const { return *static_cast<QQuick3DNode*>(_node); }

void NodeVisual::CopyChangesFrom(const Visual& other) {
  QtVisual::CopyChangesFrom(other);
  Object().SetLocalPose(other.GetPose());
}

}  // namespace engine
