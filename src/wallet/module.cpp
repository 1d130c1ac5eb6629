#include "wallet/module.h"

namespace Trovi {

void RegisterWalletModule() {}

}  // namespace Trovi
