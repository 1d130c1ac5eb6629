#pragma once

#include <memory>

#include "platform/desktop_hints.h"

namespace platform {

// The hints as the phone's head-up toast, each once for the data folder's settings.
std::shared_ptr<DesktopHints> MakeToastHints();

}  // namespace platform
