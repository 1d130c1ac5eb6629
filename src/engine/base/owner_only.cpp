/*
 * Passes the mode to the very call that creates the file or folder, and reports failed system
 * calls through errno or an error code. MakeEmptyFile goes through Open, so it also tightens a
 * file that was already there.
 */
#include "engine/base/owner_only.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::owner_only {

int Open(const std::string& path, int flags) {
  int descriptor = -1;
  // A signal can interrupt open before it finishes; only that failure is retried.
  do {
    descriptor = open(path.c_str(), flags | O_CREAT | O_CLOEXEC, static_cast<mode_t>(kFileMode));
  } while (descriptor < 0 && errno == EINTR);
  // A file of an older install, made before its files were the owner's alone, loses what others could do with it.
  struct stat status {};
  // For example, 0644 has 044 among the group and other bits, so it becomes 0644 & 0700 = 0600.
  if (descriptor >= 0 && fstat(descriptor, &status) == 0 && (status.st_mode & 077)) {
    fchmod(descriptor, status.st_mode & 0700);
  }
  return descriptor;
}

void MakeFolders(const std::string& path, std::error_code& error) {
  error.clear();
  std::filesystem::path made;
  for (const auto& part : std::filesystem::path(path).lexically_normal()) {
    made /= part;
    // A trailing slash yields an empty last part, which is skipped.
    if (part.empty() || mkdir(made.c_str(), static_cast<mode_t>(kFolderMode)) == 0) continue;
    if (errno != EEXIST) {
      error = {errno, std::generic_category()};
      return;
    }
    // EEXIST also comes back for a plain file, so the kind is checked; a link to a folder passes.
    if (!std::filesystem::is_directory(made, error)) {
      if (!error) error = std::make_error_code(std::errc::not_a_directory);
      return;
    }
  }
}

void MakeEmptyFile(const std::string& path, std::error_code& error) {
  const int descriptor = Open(path, O_WRONLY | O_TRUNC);
  // errno is read before close can change it.
  error = descriptor < 0 ? std::error_code(errno, std::generic_category()) : std::error_code();
  if (descriptor >= 0) close(descriptor);
}

}  // namespace engine::owner_only
