#include "startup/device/android_util.h"

#include "core/singleton.h"
#include "platform/android_bridge.h"
#include "startup/device/custom_android_native.h"

namespace Trovi {

Ref<AndroidUtil> AndroidUtil::GetInstance() { return RunLongComponent<AndroidUtil>("AndroidutilObj"); }

void AndroidUtil::StartVibrate() {
  if (IsAndroid()) Use<AndroidBridge>().CallActivity("StartVibrate");
}

}  // namespace Trovi
