#pragma once

namespace Trovi {

// Registers the app frame's components and gallery entries.
void RegisterCoreModule();

}  // namespace Trovi
