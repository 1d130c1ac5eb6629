/*
 * Registers the family's single command, GetBatteryStatus, when RegisterBatteryCommands is called.
 */
#include "api/battery.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterBatteryCommands() { RegisterCommands<GetBatteryStatus>(); }

}  // namespace Trovi::API
