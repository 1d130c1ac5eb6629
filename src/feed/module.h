#pragma once

namespace Trovi {

// Registers the components and gallery entries of the video feed.
void RegisterFeedModule();

}  // namespace Trovi
