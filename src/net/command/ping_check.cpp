#include "net/command/ping_check.h"

namespace Trovi {

void PingCheckManager::Init(const std::string& url, int second) {
  if (_pingCkecker.IsRunning() || second <= 0 || url.empty()) return;
  GetApi<API::PingCheck>().FixUrl = url;
  _pingCkecker = StartRoutine(PingCheck(second));
}

Routine PingCheckManager::PingCheck(double second) {
  for (;;) {
    co_await Seconds(second);
    GetApi<API::PingCheck>().Request();
  }
}

}  // namespace Trovi
