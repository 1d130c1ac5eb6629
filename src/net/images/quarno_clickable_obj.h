#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace Trovi {

// Passes on the taps on its element.
class QuarnoClickableObj final : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override { on_pointerClick(event); }

  Event<void(const PointerEvent&)> on_pointerClick;
};

}  // namespace Trovi
