/*
 * Declares one registration function for each family of commands and gathers them in a single call
 * that fills one Routes table. Each function receives the same table and adds its own handlers to
 * it, so a caller needs only AddAllFamilies and not the separate names. A new family listed here
 * needs both a declaration and a call in AddAllFamilies; with the declaration alone, its commands
 * would not be registered by that call.
 */
#pragma once

#include "server/routes.h"

namespace sandbox {

// Each family is one file of this folder.
void AddSystemCommands(Routes& routes);
void AddTableCommands(Routes& routes);
void AddAccountCommands(Routes& routes);
void AddProfileCommands(Routes& routes);
void AddNewsCommands(Routes& routes);
void AddMissionCommands(Routes& routes);
void AddBalanceCommands(Routes& routes);
void AddPurchaseCommands(Routes& routes);
void AddWalletCommands(Routes& routes);
void AddWalletOrderCommands(Routes& routes);
void AddStakingCommands(Routes& routes);
void AddTokenPayoutCommands(Routes& routes);
void AddWalletServiceCommands(Routes& routes);
void AddSocialCommands(Routes& routes);
void AddMemberCommands(Routes& routes);
void AddVideoListCommands(Routes& routes);
void AddVideoActionCommands(Routes& routes);
void AddHashtagCommands(Routes& routes);
void AddHuntCommands(Routes& routes);
void AddBossEventCommands(Routes& routes);
void AddMapCommands(Routes& routes);
void AddMileageCommands(Routes& routes);
void AddLeafletCommands(Routes& routes);
void AddPayCommands(Routes& routes);
void AddWalletHistoryCommands(Routes& routes);
void AddInvitationCommands(Routes& routes);
void AddMyPageCommands(Routes& routes);
void AddLeafletMallCommands(Routes& routes);
void AddBoxCommands(Routes& routes);
void AddCouponBookCommands(Routes& routes);
void AddTokenFindingCommands(Routes& routes);
void AddTokenResultCommands(Routes& routes);
void AddBasketballCommands(Routes& routes);
void AddVideoPostCommands(Routes& routes);
// Takes the settings as well, because its handlers read from the folders named there. They keep
// their own copies, so the caller's object need not outlive the call.
void AddFileAddresses(Routes& routes, const Settings& settings);

// Defined in a header that several source files include, so it must stay inline; otherwise the
// linker would find more than one definition.
inline void AddAllFamilies(Routes& routes, const Settings& settings) {
  AddSystemCommands(routes);
  AddTableCommands(routes);
  AddAccountCommands(routes);
  AddProfileCommands(routes);
  AddNewsCommands(routes);
  AddMissionCommands(routes);
  AddBalanceCommands(routes);
  AddPurchaseCommands(routes);
  AddWalletCommands(routes);
  AddWalletOrderCommands(routes);
  AddStakingCommands(routes);
  AddTokenPayoutCommands(routes);
  AddWalletServiceCommands(routes);
  AddSocialCommands(routes);
  AddMemberCommands(routes);
  AddVideoListCommands(routes);
  AddVideoActionCommands(routes);
  AddHashtagCommands(routes);
  AddHuntCommands(routes);
  AddBossEventCommands(routes);
  AddMapCommands(routes);
  AddMileageCommands(routes);
  AddLeafletCommands(routes);
  AddPayCommands(routes);
  AddWalletHistoryCommands(routes);
  AddInvitationCommands(routes);
  AddMyPageCommands(routes);
  AddLeafletMallCommands(routes);
  AddBoxCommands(routes);
  AddCouponBookCommands(routes);
  AddTokenFindingCommands(routes);
  AddTokenResultCommands(routes);
  AddBasketballCommands(routes);
  AddVideoPostCommands(routes);
  AddFileAddresses(routes, settings);
}

}  // namespace sandbox
