/*
 * Passes the replies of the start-up checks on to GlobalConfig and AbusingAppCheck, and registers
 * the system commands.
 */
#include "api/system.h"

#include "core/config/global_config.h"
#include "net/command/register_commands.h"
#include "platform/configuration.h"

namespace Trovi::API {

// Reads the address when the command is built, so Configuration must be provided before then.
GetAppVersion::GetAppVersion() { FixUrl = Use<Configuration>().Text("version_check_url"); }

void GetAppVersion::OnReceive(const GetAppVersionResponse& reply) {
  if (GlobalConfig::GetInstance()->ChkAppVersionUpdate(reply)) CompleteMsg.CallOnce(reply);
}

void GetAppConfig::OnReceive(const GetAppConfigResponse& reply) {
  // The handler still sees the old values in GlobalConfig and must take new ones from `reply`.
  CompleteMsg.CallOnce(reply);
  GlobalConfig::GetInstance()->DataProvider_appConfig(reply);
}

void GetAppBlockList::OnReceive(const GetAppBlockListResponse& reply) {
  // With no AbusingAppCheck provided, both lists are dropped.
  if (auto* check = TryUse<AbusingAppCheck>()) check->CheckAbusingApp(reply.app_list, reply.app_list_auto_clicker);
}

void RegisterSystemCommands() {
  RegisterCommands<GetPolicyURL, GetAppVersion, GetAppConfig, GetAppBlockList, CheckDataVersion, GetPibboRollingMsg,
                   GetEventStatus, GetMainRollingData, GetNotificationList, SaveAppLog, SetGPSLog, SetPushStatus,
                   SetPushToken>();
}

}  // namespace Trovi::API
