/*
 * Passes the eight map commands to RegisterCommands; a command missing from this list is not
 * registered here.
 */
#include "api/map.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterMapCommands() {
  RegisterCommands<GetAllStoreEventDatas, GetRangeMapData, GetStoreProductList, EntryEvent, GetTokenSpotList,
                   GetTokenRemainder, GetStoreRemainderToken, GetSectorList>();
}

}  // namespace Trovi::API
