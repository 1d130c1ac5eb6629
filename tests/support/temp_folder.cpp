/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's of _path in place, and
 * deletes it with its contents on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace platform {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "trovi-test-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
