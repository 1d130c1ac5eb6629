#include "engine/ui/module.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RegisterUiModule() {
  Engine::Current().OnInput.Add(&PointerEvents::Dispatch);
  RegisterComponents<RectTransform, Canvas>();
}

}  // namespace engine
