/*
 * Reads whole files and replaces them through a draft that is renamed into place. A reader
 * therefore finds either the old content or the new, and a failed write removes its draft and
 * throws.
 */
#include "base/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/cipher.h"

namespace sandbox {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // On Linux a folder can be opened as a stream too, so the kind of file is checked as well.
  if (!file || !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

namespace {

// Made with its mode from the start, so that no other user can open it even for a moment.
bool WriteNew(const std::string& path, std::string_view bytes, bool ownerOnly) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0644);
  if (file < 0) return false;
  bool written = true;
  // One write may take only part of the bytes, so the rest is offered again until none is left.
  while (written && !bytes.empty()) {
    const ssize_t count = ::write(file, bytes.data(), bytes.size());
    written = count > 0;
    if (written) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return ::close(file) == 0 && written;
}

}  // namespace

void WriteFile(const std::string& path, std::string_view bytes, bool ownerOnly) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The draft lies beside its target because a rename cannot cross file systems.
  const std::string draft = path + "." + RandomHex(4);
  if (!WriteNew(draft, bytes, ownerOnly)) {
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    throw std::runtime_error("cannot write " + path);
  }
  std::filesystem::rename(draft, path);
}

void MakeOwnerOnlyFolder(const std::string& path) {
  std::filesystem::create_directories(path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// For /srv/build/bin/server this gives /srv/build.
std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace sandbox
