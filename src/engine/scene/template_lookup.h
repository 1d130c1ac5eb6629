#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Resources {

// The path of the template that `path` names when its letters may differ in case from the files' names, as the app
// ships it; an exact path is taken as it is, and none comes back when there is no such template.
std::optional<std::string> FindTemplate(std::string_view path);

}  // namespace engine::Resources
