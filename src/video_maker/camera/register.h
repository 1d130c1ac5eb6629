#pragma once

namespace Trovi {

// The camera picture, its filters and challenge mark, the duet, the tutorial and the WAV captures: their components and
// gallery entries.
void RegisterVideoMakerCamera();

}  // namespace Trovi
