#pragma once

namespace Trovi {

// Registers the components and gallery entries of the video maker.
void RegisterVideoMakerModule();

}  // namespace Trovi
