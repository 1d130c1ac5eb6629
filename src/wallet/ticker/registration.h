#pragma once

namespace Trovi {

// The home page's price ticker and wallet rows, and the banner strip that the pay and home pages share.
void RegisterHomeWalletParts();

}  // namespace Trovi
