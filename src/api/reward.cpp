/*
 * Registers the commands for video rewards and mileage, which have no reply handling of their own.
 */
#include "api/reward.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterRewardCommands() {
  RegisterCommands<ReceiveRewardedLP, VideoConfirmNoReward, ReceiveAdRewardedLP, MileageByCharge>();
}

}  // namespace Trovi::API
