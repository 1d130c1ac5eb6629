#pragma once

namespace Trovi {

// The wallet page, the token detail, the pay page and the barcodes.
void RegisterWalletPage();

}  // namespace Trovi
