#pragma once

namespace Trovi {

// The maker itself, its bases, and the permission and record panels with their controls.
void RegisterVideoMakerShell();

}  // namespace Trovi
