#include "core/scene/acept_scale_change.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace Trovi {

void AceptScaleChange::Awake() {
  const Json resolution = Object()->Get("resolution");
  const float width = resolution[0].AsFloat(Canvas::kReferenceSize.x);
  const float height = resolution[1].AsFloat(Canvas::kReferenceSize.y);
  const Vector2 screen = Screen::Size();
  if (width <= 0 || height <= 0 || screen.y <= 0) return;
  Object()->SetLocalScale(Object()->LocalScale() * ((screen.x / screen.y) / (width / height)));
}

}  // namespace Trovi
