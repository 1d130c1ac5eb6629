#pragma once

namespace Trovi {

// Hashtag search, popular hashtags and the hashtag grid.
void RegisterHashtags();

}  // namespace Trovi
