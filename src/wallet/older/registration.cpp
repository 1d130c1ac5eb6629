#include "wallet/older/registration.h"

namespace Trovi {

void RegisterOlderWallet() {}

}  // namespace Trovi
