#include "wallet/module.h"

#include "wallet/staking/registration.h"
#include "wallet/ticker/registration.h"
#include "wallet/vip/registration.h"

namespace Trovi {

void RegisterWalletModule() {
  RegisterStaking();
  RegisterVip();
  RegisterHomeWalletParts();
}

}  // namespace Trovi
