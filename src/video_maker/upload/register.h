#pragma once

namespace Trovi {

// The maker's sound and volume popups, its preview and its upload: their components and gallery entries.
void RegisterVideoMakerPost();

}  // namespace Trovi
