/*
 * Opens the share chooser through AndroidManager, then shows a notice asking to pick a target.
 */
#include "feed/spread/spread_share.h"

#include "core/popup/notices.h"
#include "startup/device/custom_android_native.h"

namespace Trovi {

void ShareText(const std::string& title, const std::string& text) {
  AndroidManager::LetsShare(title, text);
  ShowWarning("공유할 곳을 골라 주세요");
}

}  // namespace Trovi
