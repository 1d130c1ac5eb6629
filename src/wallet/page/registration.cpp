#include "wallet/page/registration.h"

namespace Trovi {

void RegisterWalletPage() {}

}  // namespace Trovi
