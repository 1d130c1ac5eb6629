#pragma once

#include <string>

namespace platform {

// Makes the folder if need be, and provides DataFolders, Settings and Credentials on it. Throws FileError.
void ProvideStorage(const std::string& dataFolder);

}  // namespace platform
