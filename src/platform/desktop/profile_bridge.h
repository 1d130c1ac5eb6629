#pragma once

#include <memory>

#include "platform/android_bridge.h"
#include "platform/permissions.h"

namespace platform {

// The Android bridge of a desktop: the app's plugins answer from the device profile, the contacts plugin writes a real
// contacts file, text messages and notifications go to the outbox, and a notification shows as a head-up toast.
std::shared_ptr<AndroidBridge> MakeProfileBridge();

// Runtime permissions asked on a sheet of the phone's own. The answers are kept in the settings.
std::shared_ptr<Permissions> MakeSheetPermissions();

}  // namespace platform
