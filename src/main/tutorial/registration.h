#pragma once

namespace Trovi {

// The tutorial manager and the first-visit overlays.
void RegisterTutorials();

}  // namespace Trovi
