/*
 * Registers the wallet by calling the registration function of each of its sections in turn, so a
 * new section joins with one more call here.
 */
#include "wallet/module.h"

#include "wallet/my_page_tokens/registration.h"
#include "wallet/older/registration.h"
#include "wallet/page/registration.h"
#include "wallet/staking/registration.h"
#include "wallet/ticker/registration.h"
#include "wallet/vip/registration.h"
#include "wallet/wizards/registration.h"

namespace Trovi {

void RegisterWalletModule() {
  RegisterStaking();
  RegisterVip();
  RegisterHomeWalletParts();
  RegisterWalletWizards();
  RegisterWalletPage();
  RegisterOlderWallet();
  RegisterMyPageTokens();
}

}  // namespace Trovi
