#pragma once

#include <string>

namespace Trovi {

// The picture of a video of the paged lists: the content host's address with the video's own path.
std::string VideoThumbUrl(const std::string& thumbUrl);

}  // namespace Trovi
