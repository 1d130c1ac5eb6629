#pragma once

#include <string>

namespace Trovi {

// Sends the login, with the password or a stored token. Its reply loads the main scene, or opens the login popup.
void LogIn(const std::string& id, const std::string& passwordOrToken);

}  // namespace Trovi
