#pragma once

namespace Trovi {

// The maker's developer panel.
void RegisterVideoMakerDebug();

}  // namespace Trovi
