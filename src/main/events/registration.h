#pragma once

namespace Trovi {

// The event banners and their list.
void RegisterEvents();

}  // namespace Trovi
