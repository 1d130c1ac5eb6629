#pragma once

#include "api/hunt_start.h"
#include "net/command/api_container.h"
#include "records/boss.h"

// Boss events, their rankings and their games.
namespace Trovi::API {

struct GetBossEventList : Command<RequestBase, GetBossEventListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBossEventList};
};

struct GetBossEventRankList : Command<GetBossEventRankListRequest, GetBossEventRankListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBossEventRankList, .progressBar = true};
};

// Sent once, as an order: a start sent again after a lost answer would spend a second ticket.
struct StartBossEventGame : HuntStart<StartBossEventGameRequest, StartBossEventGameResponse, Command> {
  static constexpr Info kInfo{
      .type = API_TYPE::StartBossEventGame, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};
};

struct FinishedBossEventGame : Command<FinishedBossEventGameRequest, FinishedBossEventGameResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FinishedBossEventGame, .progressBar = true};
};

}  // namespace Trovi::API
