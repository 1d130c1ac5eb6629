#pragma once

namespace Trovi {

// Play energy and its popup.
void RegisterBatteries();

}  // namespace Trovi
