#pragma once

namespace Trovi {

// The older generation of main-screen screens, which the app's main road does not open.
void RegisterOlderMain();

}  // namespace Trovi
