#pragma once

namespace Trovi {

// Registers the components and gallery entries of the video feeds.
void RegisterFeedModule();

}  // namespace Trovi
