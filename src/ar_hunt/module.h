#pragma once

namespace Trovi {

// Registers the components and gallery entries of the AR hunts, boss events and the daily challenge.
void RegisterArHuntModule();

}  // namespace Trovi
