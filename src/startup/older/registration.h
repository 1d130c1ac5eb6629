#pragma once

namespace Trovi {

// The older generation of start-up screens: the video service's login page and the expansion-file splash.
void RegisterOlderStartup();

}  // namespace Trovi
