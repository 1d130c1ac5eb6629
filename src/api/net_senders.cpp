/*
 * Sends the shared log and logout commands for the network layer, filling in their request fields
 * or handler first.
 */
#include "api/net_senders.h"

#include "api/login.h"
#include "api/system.h"
#include "platform/device_profile.h"

namespace Trovi::API {

void SaveAppLogSender::SendAppLog(const std::string& content) {
  auto& api = GetApi<SaveAppLog>();
  api.RequestData().log_content = content;
  api.RequestData().os_type = Use<DeviceProfile>().platformName;
  api.Request();
}

void LogOutProcSender::LogOut(Action done) {
  auto& api = GetApi<LogOutProc>();
  // Replaces any handler that an earlier caller left on the shared command.
  api.CompleteMsg = LogOutProc::CompleteCallBack::Unowned(std::move(done));
  api.Request();
}

}  // namespace Trovi::API
