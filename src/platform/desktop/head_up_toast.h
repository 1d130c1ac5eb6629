#pragma once

#include <string>

namespace platform {

// The phone's head-up notification over whatever the app shows, for a few seconds; a newer one replaces it.
void ShowHeadUpToast(const std::string& title, const std::string& message);

}  // namespace platform
