#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Scales its object, once, by how much wider the screen is than the template's `property size resolution`.
class AceptScaleChange final : public Component {
  void Awake() override;
};

}  // namespace Trovi
