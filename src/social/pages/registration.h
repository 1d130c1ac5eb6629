#pragma once

namespace Trovi {

// The older page screens: the hashtag pages, the video list popup and my page.
void RegisterOlderPages();

}  // namespace Trovi
