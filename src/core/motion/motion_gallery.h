#pragma once

namespace Trovi {

// The press scales, the elastic bounces and moves, and the slides and fades, each with a way to play them again.
void AddMotionsToGallery();

}  // namespace Trovi
