/*
 * Passes the four leaflet commands, UseLeaflet among them, to RegisterCommands in one call.
 */
#include "api/leaflet.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterLeafletCommands() {
  RegisterCommands<GetLeafletPointHistory, GetRandomLeafletList, IssueLeaflet, UseLeaflet>();
}

}  // namespace Trovi::API
