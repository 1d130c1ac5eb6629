/*
 * Registers the commands that list the random boxes and open one.
 */
#include "api/random_box.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterRandomBoxCommands() { RegisterCommands<GetRandomBoxes, OpenRandomBox>(); }

}  // namespace Trovi::API
