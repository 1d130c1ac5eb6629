/*
 * Declares eight commands for map data, each a set of records with a kInfo and no handler of its
 * own. What happens to a reply is therefore up to the base and to the handler a caller sets. Three
 * of them send a plain RequestBase, with no fields of their own to fill in first.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/map.h"

// What lies around the player: tokens, stores, events and sectors.
namespace Trovi::API {

struct GetAllStoreEventDatas : Command<RequestBase, GetAllStoreEventDatasResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetAllStoreEventDatas};
};

struct GetRangeMapData : Command<GetRangeMapDataRequest, GetRangeMapDataResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetRangeMapData};
};

struct GetStoreProductList : Command<GetStoreProductListRequest, GetStoreProductListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetStoreProductList, .progressBar = true};
};

// Names no response record, so the default of ApiContainer applies; it is also the only command
// here not built on Command.
struct EntryEvent : ApiContainer<EntryEventRequest> {
  static constexpr Info kInfo{.type = API_TYPE::EntryEvent, .progressBar = true};
};

struct GetTokenSpotList : Command<GetTokenSpotListRequest, GetTokenSpotListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetTokenSpotList};
};

// RequestTokenRemainder sets this command's CompleteMsg to copy both totals into GlobalConfig.
struct GetTokenRemainder : Command<RequestBase, GetTokenRemainderResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetTokenRemainder};
};

struct GetStoreRemainderToken : Command<GetStoreRemainderTokenRequest, GetStoreRemainderTokenResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetStoreRemainderToken, .progressBar = true};
};

struct GetSectorList : Command<RequestBase, GetSectorListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetSectorList, .progressBar = true};
};

}  // namespace Trovi::API
