#pragma once

#include "net/command/api_container.h"
#include "records/app_config.h"
#include "records/data_version.h"
#include "records/system.h"

// The commands that serve the app as a whole: start-up checks, notices, logs and push settings.
namespace Trovi::API {

struct GetPolicyURL : Command<GetPolicyURLRequest, GetPolicyURLResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetPolicyURL, .progressBar = true};
};

// Always asks the production host, since its reply names the host of all the others. An app that is too old gets the
// update notice, and CompleteMsg is not called.
struct GetAppVersion : Command<GetAppVersionRequest, GetAppVersionResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetAppVersion};
  GetAppVersion();
  void OnReceive(const GetAppVersionResponse& reply) override;
};

// GlobalConfig takes the new values only after CompleteMsg has run.
struct GetAppConfig : Command<GetAppConfigRequest, GetAppConfigResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetAppConfig};
  void OnReceive(const GetAppConfigResponse& reply) override;
};

struct GetAppBlockList : ApiContainer<GetAppBlockListRequest, GetAppBlockListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetAppBlockList, .progressBar = true};
  void OnReceive(const GetAppBlockListResponse& reply) override;
};

struct CheckDataVersion : Command<CheckDataVersionRequest, CheckDataVersionResponse> {
  static constexpr Info kInfo{.type = API_TYPE::CheckDataVersion};
};

struct GetPibboRollingMsg : Command<GetPibboRollingMsgRequest, GetPibboRollingMsgResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetPibboRollingMsg};
};

struct GetEventStatus : Command<GetEventStatusRequest, GetEventStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetEventStatus};
};

struct GetMainRollingData : Command<GetMainRollingDataRequest, GetMainRollingDataResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMainRollingData};
};

struct GetNotificationList : Command<GetNotificationListRequest, GetNotificationListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetNotificationList};
};

struct SaveAppLog : ApiContainer<SaveAppLogRequest, SaveAppLogResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SaveAppLog};
};

struct SetGPSLog : ApiContainer<SetGPSLogRequest, SetGPSLogResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetGPSLog};
};

struct SetPushStatus : ApiContainer<SetPushStatusRequset, SetPushStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetPushStatus};
};

struct SetPushToken : ApiContainer<SetPushTokenRequste, SetPushTokenResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetPushToken};
};

// Looks on the phone for the apps that the server lists.
class AbusingAppCheck {
 public:
  virtual ~AbusingAppCheck() = default;
  virtual void CheckAbusingApp(const std::vector<std::string>& apps, const std::vector<std::string>& autoClickers) = 0;
};

void RegisterSystemCommands();

}  // namespace Trovi::API
