#pragma once

namespace Trovi {

// The window frame, the text gradients, rotators and frame loop, the nested scrolls, the input relays and timed
// removal, and the jelly.
void AddEffectsToGallery();

}  // namespace Trovi
