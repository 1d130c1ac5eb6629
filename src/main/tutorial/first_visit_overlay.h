#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Walks the player through the tips of its template, each lighting the object that it names, and then goes away.
class FirstVisitOverlay final : public Component {
 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void Next();
  bool Dismiss();

  int _current = 0;
};

}  // namespace Trovi
