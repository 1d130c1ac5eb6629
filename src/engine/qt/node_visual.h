#pragma once

#include "engine/qt/qt_visual.h"

class QQuick3DNode;
class QQuick3DObject;

namespace engine {

// A 3D node. Templates are right-handed, so their z is the engine's -z: what faces forward looks along a template's -z.
class NodeVisual final : public QtVisual {
 public:
  NodeVisual(QQuick3DObject* node, TemplateInstance instance, bool visible);

  static NodeVisual* Of(const SceneObject* object) { return dynamic_cast<NodeVisual*>(QtVisual::Of(object)); }
  QQuick3DObject* Node() const { return _node; }

  VisualKind GetKind() const override { return VisualKind::Node; }
  void Attach() override;
  bool IsAttached() const override;
  void SetVisible(bool visible) override;
  Pose GetPose() const override;
  void SetPosition(Vector3 position) override;
  void SetRotation(Quaternion rotation) override;
  void SetScale(Vector3 scale) override;
  void CopyChangesFrom(const Visual& other) override;

 private:
  // The template loader makes node visuals of nodes alone.
  QQuick3DNode& AsNode() const;

  QQuick3DObject* _node;
  bool _visible;
};

}  // namespace engine
