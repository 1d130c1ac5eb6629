#pragma once

#include <string>

namespace Trovi {
class Sandbox;
}

namespace bench {

// Fills `folder` as the app leaves it after the server's ready member has logged in with "stay logged in" on, the
// first-visit overlays seen, so that the app started on it logs in by itself.
void RememberReadyMember(Trovi::Sandbox& server, const std::string& folder);

}  // namespace bench
