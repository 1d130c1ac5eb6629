#pragma once

#include <memory>

#include "platform/push.h"

namespace platform {

// The desktop's push service: it asks the configuration's push address for new messages every `pollSeconds`, once
// token registration is on, or only when told to with 0, with the installation's token, which the app registers for the
// signed-in member. A message with a link also arrives as a deep link.
class PolledPush : public PushService {
 public:
  // Asks now, unless an answer is awaited.
  virtual void Poll() = 0;
};

std::shared_ptr<PolledPush> MakePolledPush(double pollSeconds = 3);

}  // namespace platform
