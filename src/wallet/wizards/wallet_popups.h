#pragma once

#include "engine/base/callback.h"
#include "platform/prelude.h"

namespace Trovi {

// What the wallet's commands ask of its open screens, for the screens that hear it: the token detail popup reloads
// on TokenPopupReset while it is open, and the older wallet panel opens its withdraw panel on WithdrawPanelAsked.
struct WalletPopupEvents {
  Event<> TokenPopupReset;
  Event<> WithdrawPanelAsked;
};
WalletPopupEvents& WalletEvents();

// Provides the commands' WalletScreens from the wallet's own screens.
void ProvideWalletScreens();

}  // namespace Trovi
