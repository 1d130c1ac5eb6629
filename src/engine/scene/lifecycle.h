#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Calls components' hooks at the right moments, and carries out destruction. Every hook may change the tree.
class Lifecycle {
 public:
  static Lifecycle& Current();

  // Wakes, enables or disables components so that they match the activity of their objects.
  void Sync(SceneObject& subtree);
  void Sync(Component& component);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void AnnouncePause(bool paused);

  void Doom(SceneObject& object);
  void Doom(Component& component);
  void DestroyDoomed();
  // Destroys the top-level objects at once, sparing those kept across scenes unless `all`.
  void ClearScene(bool all);

 private:
  using List = std::vector<Ref<Component>>;

  void Run(List& list, bool Component::*wanted, void (Component::*step)());
  void End(Component& component);
  void DestroyNow(SceneObject::List objects);
  void DestroyNow(Component& component);
  static List ComponentsBelow(const SceneObject& subtree);

  List _toStart;
  List _fixedUpdates;
  List _updates;
  List _lateUpdates;
  SceneObject::List _doomedObjects;
  List _doomedComponents;
};

}  // namespace engine
