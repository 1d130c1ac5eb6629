#pragma once

namespace Trovi {

// The VIP grade and its popup.
void RegisterVip();

}  // namespace Trovi
