/*
 * Passes the hint to DesktopHints where one is present, else does nothing.
 */
#include "platform/desktop_hints.h"

#include "engine/base/per_run.h"

namespace platform {

void HintOnce(DesktopHints::Hint hint) {
  if (auto* hints = engine::TryUse<DesktopHints>()) hints->Once(hint);
}

}  // namespace platform
