#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace Trovi {

// Fades its object in over the template's `fadeSeconds` (0.5) each time it is switched on, then switches itself off.
class UIAlphaFadeIn final : public Component {
 public:
  void Restart();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  double _seconds = 0.5;
  Tween _fade;
};

}  // namespace Trovi
