/*
 * Sends the ping command once a period, at the address and interval of the app configuration,
 * until its routine is stopped.
 */
#include "net/command/ping_check.h"

#include "core/config/global_config.h"
#include "records/app_config.h"

namespace Trovi {

void PingCheckManager::Init(const std::string& url, int second) {
  if (_pingCkecker.IsRunning() || second <= 0 || url.empty()) return;
  _second = static_cast<float>(second);
  GetApi<API::PingCheck>().FixUrl = url;
  _pingCkecker = StartRoutine(PingCheck());
}

Routine PingCheckManager::PingCheck() {
  for (;;) {
    // The wait comes first, so with a period of 30 the pings leave 30, 60 and 90 seconds after
    // Init.
    co_await Seconds(_second);
    GetApi<API::PingCheck>().Request();
  }
}

void StartConfiguredKeepAlive() {
  if (const auto& config = GlobalConfig::GetInstance()->Config) {
    PingCheckManager::Instance()->Init(config->configData.networkCheckUrl, config->configData.networkCheckTime);
  }
}

}  // namespace Trovi
