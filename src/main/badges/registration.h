#pragma once

namespace Trovi {

// The red dots and the daily reset.
void RegisterBadges();

}  // namespace Trovi
