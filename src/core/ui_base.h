#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Base of popups, pages and list cells.
class UIBase : public Component {
 public:
  Ref<SceneObject> UIObject() const { return Object(); }

  // Finds the template's children and binds their events. Whoever instantiates the template calls it, once.
  virtual void Init() {}
};

}  // namespace Trovi
