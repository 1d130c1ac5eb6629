#pragma once

namespace Trovi {

// The start popups and the game's screen at each of its stages.
void AddTokenFindingGallery();

}  // namespace Trovi
