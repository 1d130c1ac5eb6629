#pragma once

namespace Trovi {

// The password, OTP, withdraw and exchange wizards.
void RegisterWalletWizards();

}  // namespace Trovi
