#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::optional<std::string> ReadFile(const std::string& path);
// Replaces the file atomically, making its folder first. Throws when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);
// The folder above the running program's bin/.
std::string BuildFolder();

}  // namespace sandbox
