#include "wallet/wizards/registration.h"

namespace Trovi {

void RegisterWalletWizards() {}

}  // namespace Trovi
