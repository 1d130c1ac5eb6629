#pragma once

namespace Trovi {

// The staking timer and the staking screens.
void RegisterStaking();

}  // namespace Trovi
