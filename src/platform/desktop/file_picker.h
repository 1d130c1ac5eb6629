#pragma once

#include <memory>

#include "platform/media_picker.h"

namespace platform {

// The gallery as a file dialog in a window of its own.
std::shared_ptr<MediaPicker> MakeFilePicker();

}  // namespace platform
