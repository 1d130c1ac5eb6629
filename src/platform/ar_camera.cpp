#include "platform/ar_camera.h"

#include <memory>

#include "engine/base/per_run.h"

namespace platform {

void DrawnStreetCamera::Install() { engine::Provide<ArCamera>(std::make_shared<DrawnStreetCamera>()); }

void DrawnStreetCamera::Start() {
  if (_started) return;
  _started = true;
  OnStarted();
}

}  // namespace platform
