#pragma once

namespace Trovi {

// Registers the network layer's components, its own command and its gallery entries.
void RegisterNetModule();

}  // namespace Trovi
