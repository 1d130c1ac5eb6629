#pragma once

namespace Trovi::API {

// Registers every family below, and the system commands. Call it once in a run, before the first GetApi.
void RegisterAllCommands();

void RegisterAccountCommands();
void RegisterAdvertCommands();
void RegisterBatteryCommands();
void RegisterBossCommands();
void RegisterCouponCommands();
void RegisterCouponBookCommands();
void RegisterFavoriteCommands();
void RegisterHashtagCommands();
void RegisterHuntCommands();
void RegisterInvitationCommands();
void RegisterLeafletCommands();
void RegisterLoginCommands();
void RegisterMapCommands();
void RegisterMiniGameCommands();
void RegisterMiningCommands();
void RegisterMissionCommands();
void RegisterPointsCommands();
void RegisterPurchaseCommands();
void RegisterRandomBoxCommands();
void RegisterRewardCommands();
void RegisterSocialCommands();
void RegisterStakingCommands();
void RegisterVideoActionCommands();
void RegisterVideoListCommands();
void RegisterVideoUploadCommands();
void RegisterWalletCommands();

}  // namespace Trovi::API
