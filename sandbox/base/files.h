#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::optional<std::string> ReadFile(const std::string& path);
// Replaces the file atomically, making its folder first; `ownerOnly` keeps it from everyone but its owner. Throws when
// it cannot.
void WriteFile(const std::string& path, std::string_view bytes, bool ownerOnly = false);
// Makes the folder if it is missing, and closes it to everyone but its owner.
void MakeOwnerOnlyFolder(const std::string& path);
// The folder above the running program's bin/.
std::string BuildFolder();

}  // namespace sandbox
