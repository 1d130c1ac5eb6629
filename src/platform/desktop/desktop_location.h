#pragma once

#include <memory>
#include <string>

#include "platform/location.h"

namespace platform {

// Replays `nmeaFile` at its own pace or, when that is empty, asks the system where the computer is. When neither
// answers, and from the first arrow key on, it is a Walker.
std::shared_ptr<Location> MakeDesktopLocation(std::string nmeaFile);

}  // namespace platform
