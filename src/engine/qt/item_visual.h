#pragma once

#include <QQuickItem>

#include "engine/qt/qt_visual.h"

namespace engine {

class PoseTransform;

// A 2D item. The template lays it out; what code does to its pose is a transform on top of that.
class ItemVisual : public QtVisual, public RectVisual {
 public:
  // `attached` says that the template has put it inside the item of its parent object.
  ItemVisual(QQuickItem* item, TemplateInstance instance, bool attached, bool visible);
  ~ItemVisual() override;

  static ItemVisual* Of(const SceneObject* object) { return dynamic_cast<ItemVisual*>(QtVisual::Of(object)); }
  // Makes an object that draws nothing a bare 100 by 100 rectangle in the middle of its parent.
  static void GiveTo(SceneObject& object);
  QQuickItem* Item() const { return _item; }

  VisualKind GetKind() const override { return VisualKind::Item; }
  void Bind(SceneObject& object) override;
  void Attach() override;
  bool IsAttached() const override { return _attached; }
  void Restack() override;
  void SetVisible(bool visible) override;
  Pose GetPose() const override;
  void SetPosition(Vector3 position) override;
  void SetRotation(Quaternion rotation) override;
  void SetScale(Vector3 scale) override;
  void CopyChangesFrom(const Visual& other) override;

  Vector2 GetSize() const override;
  Vector2 GetPreferredSize() const override;
  void SetSize(Vector2 size) override;
  Vector2 GetPivot() const override { return _pivot; }
  void SetPivot(Vector2 pivot) override;
  void SetBlocksPointer(bool blocks) override;

 protected:
  void MoveInto(QQuickItem* host);

 private:
  QQuickItem* Host() const;
  QQuickItem* FindHost() const;
  QPointF PivotPoint() const;
  Vector2 LaidOutPosition() const;
  void WriteLength(const char* length, const char* preferred, const char* implicit, float value);
  void ShowPose();

  QQuickItem* _item;
  PoseTransform* _transform = nullptr;  // the item's own, made when first needed
  Pose _shift;                          // from where the template puts it
  Vector2 _pivot{0.5, 0.5};
  Vector3 _placedAt;
  bool _placed = false;
  bool _resized = false;
  bool _attached;
  bool _movedByCode = false;
  bool _visible;
};

// An item that fills the window, and that code cannot move or size.
class CanvasVisual final : public ItemVisual {
 public:
  using ItemVisual::ItemVisual;

  VisualKind GetKind() const override { return VisualKind::Canvas; }
  void Attach() override;
  void Restack() override {}
  Pose GetPose() const override;
  void SetPosition(Vector3) override {}
  void SetRotation(Quaternion) override {}
  void SetScale(Vector3) override {}
  void SetSize(Vector2) override {}
  void SetPivot(Vector2) override {}
};

}  // namespace engine
