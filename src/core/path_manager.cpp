#include "core/path_manager.h"

#include "engine/base/text.h"

namespace Trovi::PathManager {

// Screens spell some folders with capitals ("Sounds/Common/..."), which a case-sensitive file system would not find.
std::string WithLowerCaseFolder(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string(path);
  return engine::ToLower(path.substr(0, slash)).append(path.substr(slash));
}

}  // namespace Trovi::PathManager
