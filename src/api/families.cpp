/*
 * Calls the register function of each family in turn, so that one call sets up all the commands. A
 * new family needs its line here as well as its declaration in families.h, or its commands stay
 * unregistered. RegisterSystemCommands comes from api/system.h instead.
 */
#include "api/families.h"

#include "api/system.h"

namespace Trovi::API {

void RegisterAllCommands() {
  RegisterAccountCommands();
  RegisterAdvertCommands();
  RegisterBatteryCommands();
  RegisterBossCommands();
  RegisterCouponBookCommands();
  RegisterCouponCommands();
  RegisterFavoriteCommands();
  RegisterHashtagCommands();
  RegisterHuntCommands();
  RegisterInvitationCommands();
  RegisterLeafletCommands();
  RegisterLoginCommands();
  RegisterMapCommands();
  RegisterMiniGameCommands();
  RegisterMiningCommands();
  RegisterMissionCommands();
  RegisterPointsCommands();
  RegisterPurchaseCommands();
  RegisterRandomBoxCommands();
  RegisterRewardCommands();
  RegisterSocialCommands();
  RegisterStakingCommands();
  RegisterSystemCommands();
  RegisterVideoActionCommands();
  RegisterVideoListCommands();
  RegisterVideoUploadCommands();
  RegisterWalletCommands();
}

}  // namespace Trovi::API
