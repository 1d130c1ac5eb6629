#pragma once

#include <string_view>

namespace Trovi {

// Counts a page, tab or shortcut that the player chose, where the phone has an analytics service.
void LogMenuSelection(std::string_view campaign);

}  // namespace Trovi
