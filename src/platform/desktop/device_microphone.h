#pragma once

#include <memory>

#include "platform/microphone.h"

namespace platform {

// The machine's default sound input when it has one, else the synthesised voice.
std::shared_ptr<Microphone> MakeDesktopMicrophone();

}  // namespace platform
