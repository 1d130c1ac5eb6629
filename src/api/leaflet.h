#pragma once

#include "net/command/api_container.h"
#include "records/leaflet.h"

// Leaflets and the points they earn.
namespace Trovi::API {

struct GetLeafletPointHistory : Command<GetLeafletPointHistoryRequest, GetLeafletPointHistoryResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetLeafletPointHistory, .progressBar = true};
};

struct GetRandomLeafletList : Command<GetRandomLeafletListRequest, GetRandomLeafletListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetRandomLeafletList};
};

struct IssueLeaflet : CommandWithError<IssueLeafletRequest, IssueLeafletResponse> {
  static constexpr Info kInfo{.type = API_TYPE::IssueLeaflet, .progressBar = true};
};

// Uses up one of the member's leaflets. It is sent again only when no connection was made: a retry of a request the
// server may already have taken would use up a second leaflet for one tap.
struct UseLeaflet : Command<UseLeafletRequest, UseLeafletResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UseLeaflet, .progressBar = true, .spends = true};
};

}  // namespace Trovi::API
