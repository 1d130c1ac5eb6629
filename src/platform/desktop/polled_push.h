#pragma once

#include <memory>

#include "platform/push.h"

namespace platform {

// The desktop's push service: it asks the configuration's push address for new messages every few seconds, once token
// registration is on. A message with a link also arrives as a deep link.
std::shared_ptr<PushService> MakePolledPush();

}  // namespace platform
