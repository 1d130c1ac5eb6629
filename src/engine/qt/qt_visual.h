#pragma once

#include <set>
#include <utility>
#include <vector>

#include <QObject>
#include <QQmlProperty>

#include "engine/scene/scene_object.h"
#include "engine/scene/visual.h"

namespace engine {

// The QObjects of one instantiated template. They go together, once none of them is a scene object any more.
using TemplateInstance = std::shared_ptr<QObject>;

// A template's QObject as a visual that has only properties; the base of those that also draw.
class QtVisual : public Visual {
 public:
  QtVisual(QObject* source, TemplateInstance instance);
  ~QtVisual() override;

  // Null for an object without a visual.
  static QtVisual* Of(const SceneObject* object);
  QObject* Source() const { return _source; }

  VisualKind GetKind() const override { return VisualKind::Plain; }
  bool Has(std::string_view property) const override;
  Json Get(std::string_view property) const override;
  bool Set(std::string_view property, const Json& value) override;
  Json Call(std::string_view function, const std::vector<Json>& arguments) override;
  void Watch(std::string_view property, Action changed) override;

  void Bind(SceneObject& object) override { _object = &object; }
  void Attach() override {}
  bool IsAttached() const override { return true; }
  void Restack() override {}
  void SetVisible(bool) override {}
  Pose GetPose() const override { return {}; }
  void SetPosition(Vector3) override {}
  void SetRotation(Quaternion) override {}
  void SetScale(Vector3) override {}
  void CopyChangesFrom(const Visual& other) override;

  // Gives an object that draws nothing this visual, which keeps the properties that the object had.
  static void Promote(SceneObject& object, std::unique_ptr<QtVisual> visual);

 protected:
  SceneObject& Object() const { return *_object; }
  // Writes a property, ending any binding that the template gave it.
  void Write(const char* property, const QVariant& value) const;
  // True when this template's QObjects stay after this visual is gone.
  bool OutlivedByTemplate() const { return _instance.use_count() > 1; }

 private:
  QObject* HolderOf(std::string_view property) const;
  // The property of that name, looked up once: finding it by its name again at each read and write cost more than
  // the read or write itself, in every frame that the map moves its pins.
  QQmlProperty Found(std::string_view property) const;

  TemplateInstance _instance;
  QObject* _source;
  SceneObject* _object = nullptr;
  TemplateInstance _formerInstance;
  QObject* _formerSource = nullptr;
  std::set<std::string, std::less<>> _changed;
  std::vector<std::unique_ptr<QObject>> _watchers;
  mutable std::vector<std::pair<std::string, QQmlProperty>> _found;
};

}  // namespace engine
