#pragma once

namespace Trovi {

// The staking timer.
void RegisterStaking();

}  // namespace Trovi
