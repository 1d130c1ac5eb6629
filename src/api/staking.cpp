/*
 * Registers the commands that start, revoke and verify staking.
 */
#include "api/staking.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterStakingCommands() { RegisterCommands<RegistStaking, RevocationMemberStaking, StakingProvideVerify>(); }

}  // namespace Trovi::API
