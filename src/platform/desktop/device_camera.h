#pragma once

#include <memory>
#include <string>

#include "platform/ar_camera.h"

namespace platform {

// The computer's first camera, or null when it has none.
std::shared_ptr<ArCamera> MakeDeviceCamera();

// Provides the hunts' picture for this run, from a choice as the command line gives it: "street", "device", a video
// file's path, or empty for a device when there is one. Without the chosen source the drawn street shows, and the log
// says why.
void InstallDesktopCamera(const std::string& choice);

}  // namespace platform
