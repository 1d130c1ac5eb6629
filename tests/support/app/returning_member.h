#pragma once

#include "engine/scene/routine.h"
#include "support/app/sandbox.h"

namespace Trovi {

// Leaves on the phone what earlier visits of the ready member, or the one named, would have: a stored login, and every
// first-visit overlay marked as seen.
void RememberMember(Sandbox& server, const std::string& id = {});

// Starts the app at its splash scene, with the first advert counted as seen, and ends when the home page is showing
// and nothing is being fetched.
engine::Routine StartUpToHome();

}  // namespace Trovi
