#pragma once

namespace Trovi {

// Registers the components and gallery entries of start-up and the account, and provides what commands need of them.
void RegisterStartupModule();

}  // namespace Trovi
