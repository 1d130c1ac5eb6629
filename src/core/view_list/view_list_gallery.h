#pragma once

namespace Trovi {

// A member's video grid of many rows, and a feed that snaps page by page and asks for more at its end.
void AddViewListsToGallery();

}  // namespace Trovi
