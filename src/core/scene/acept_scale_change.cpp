#include "core/scene/acept_scale_change.h"

#include "engine/scene/screen.h"

namespace Trovi {

void AceptScaleChange::Awake() {
  // Named in lower case, as a template's properties must be.
  const Json resolution = Object()->Get("resolution");
  const float width = resolution[0].AsFloat();
  const float height = resolution[1].AsFloat();
  const Vector2 screen = Screen::Size();
  // A missing or zero resolution, or a zero screen height, would divide by zero and give the art an endless scale.
  if (width <= 0 || height <= 0 || screen.y <= 0) return;
  Object()->SetLocalScale(Object()->LocalScale() * ((screen.x / screen.y) / (width / height)));
}

}  // namespace Trovi
