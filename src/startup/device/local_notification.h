#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "platform/prelude.h"

namespace Trovi {

// The app's head-up notifications, shown by its own Android plugin.
namespace LocalNotification {

struct Action {
  std::string identifier;
  std::string title;
};

// Returns `id`.
int SendHeadUpNotification(int id, int64_t delayMs, const std::string& title, const std::string& message, Color bgColor,
                           bool sound, bool vibrate, bool lights, const std::string& bigIcon,
                           const std::string& soundName, const std::string& channel,
                           const std::vector<Action>& actions = {});

}  // namespace LocalNotification
}  // namespace Trovi
