#include "base/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cipher.h"

namespace sandbox {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  if (!file || !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes, bool ownerOnly) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string draft = path + "." + RandomHex(4);
  std::ofstream file(draft, std::ios::binary);
  // Closed to others before anything is in it.
  if (ownerOnly && file) {
    std::filesystem::permissions(draft, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  file << bytes;
  file.close();
  if (!file) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write " + path);
  }
  std::filesystem::rename(draft, path);
}

std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace sandbox
