#pragma once

#include "net/command/api_container.h"
#include "records/mission.h"

// Missions and their rewards.
namespace Trovi::API {

struct GetMissionList : Command<RequestBase, GetMissionListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMissionList};
};

// What starting a mission and completing one share.
template <class TResponse>
struct MissionCommand : Command<MissionRequest, TResponse> {
  static constexpr std::string_view STATUS_ERROR = "status_error";  // reaches CompleteMsg
  static constexpr std::string_view DATE_ERROR = "date_error";      // refused: the standard notice

 protected:
  bool IsError(const std::string& result) const override {
    return result != ApiDataBase::OK_ERROR && result != STATUS_ERROR;
  }
};

struct MissionStart : MissionCommand<MissionStartResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MissionStart, .progressBar = true};
};

// "ok" also stores the new point balance and congratulates the player.
struct MissionComplete : MissionCommand<MissionCompleteResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MissionComplete, .progressBar = true};

 protected:
  void OnReceive(const MissionCompleteResponse& reply) override;
};

// Lights or clears the main screen's mission badge.
struct GetAllMissionStatus : Command<RequestBase, GetAllMissionStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetAllMissionStatus};
  static constexpr std::string_view HaveMission = "1";  // the status, written out, of a mission waiting for the player

 protected:
  void OnReceive(const GetAllMissionStatusResponse& reply) override;
};

}  // namespace Trovi::API
