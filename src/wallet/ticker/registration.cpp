/*
 * Registers the ticker and the wallet cell as component types, both in a single call.
 */
#include "wallet/ticker/registration.h"

#include "engine/scene/component.h"
#include "wallet/home_cell/ui_electronic_wallet_cell.h"
#include "wallet/ticker/ui_coin_quote_component.h"

namespace Trovi {

void RegisterHomeWalletParts() { RegisterComponents<UICoinQuoteComponent, UIElectronicWalletCell>(); }

}  // namespace Trovi
