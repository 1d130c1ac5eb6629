#pragma once

namespace Trovi {

// The older wallet screens.
void RegisterOlderWallet();

}  // namespace Trovi
