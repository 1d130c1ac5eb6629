#pragma once

#include <string>

namespace Trovi {

// Hands a text to the phone's share chooser and says so.
void ShareText(const std::string& title, const std::string& text);

}  // namespace Trovi
