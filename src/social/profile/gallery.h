#pragma once

namespace Trovi {

// The profile screens, live against the gallery's server.
void AddProfileGallery();

}  // namespace Trovi
