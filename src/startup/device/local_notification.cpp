#include "startup/device/local_notification.h"

#include <cmath>

#include "engine/base/per_run.h"
#include "platform/android_bridge.h"
#include "platform/device_profile.h"

namespace Trovi::LocalNotification {
namespace {

constexpr char kPluginClass[] = "com.Velkor.TroviNative.LocalNotificationManager";

int64_t Rgb(Color colour) {
  const auto channel = [](float value) { return static_cast<int64_t>(std::lround(value * 255)); };
  return channel(colour.r) * 65536 + channel(colour.g) * 256 + channel(colour.b);
}

}  // namespace

// The plugin's argument order: id, delay, title, message, ticker, sound, sound name, vibrate, lights, big icon, small
// icon, colour, package, channel, actions.
int SendHeadUpNotification(int id, int64_t delayMs, const std::string& title, const std::string& message, Color bgColor,
                           bool sound, bool vibrate, bool lights, const std::string& bigIcon,
                           const std::string& soundName, const std::string& channel,
                           const std::vector<Action>& actions) {
  Json javaActions;
  for (const Action& action : actions) {
    javaActions.Push(Json::Object({{"identifier", action.identifier}, {"title", action.title}}));
  }
  Use<AndroidBridge>().CallStatic(
      kPluginClass, "SetHeadUpNotification",
      Json::Array({id, delayMs, title, message, message, sound, soundName, vibrate, lights, bigIcon,
                   "notify_icon_small", Rgb(bgColor), Use<DeviceProfile>().packageName, channel, javaActions}));
  return id;
}

}  // namespace Trovi::LocalNotification
