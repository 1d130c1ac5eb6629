#pragma once

namespace Trovi {

// Registers the components and gallery entries of the wallet, and provides what lower floors need of it.
void RegisterWalletModule();

}  // namespace Trovi
