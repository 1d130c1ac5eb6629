#pragma once

namespace Trovi {

// Registers the components and gallery entries of the main screen, and provides what lower floors need of it.
void RegisterMainModule();

}  // namespace Trovi
