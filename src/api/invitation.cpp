/*
 * Passes the three invitation commands to RegisterCommands in one call.
 */
#include "api/invitation.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterInvitationCommands() { RegisterCommands<GetInvitationList, SetInvitation, SetInvitationReward>(); }

}  // namespace Trovi::API
