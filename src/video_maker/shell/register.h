#pragma once

namespace Trovi {

// The maker itself, its bases, and the permission and record panels with their controls.
void RegisterVideoMakerShell();

// For the gallery: the desktop phone remembers that the player allowed the maker's camera, microphone and storage.
void AllowMakerBeforehand();

}  // namespace Trovi
