#pragma once

namespace Trovi {

// The full-screen feed, its cells and the list cache, and their gallery entries.
void RegisterFullScreenFeed();

}  // namespace Trovi
