#pragma once

#include <string>

#include <sys/stat.h>

namespace platform {

// The permission bits of a file or folder, or 0 where there is none.
inline unsigned ModeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Clears the process's mask while it lives, so that a file made readable by all shows as such.
class OpenMask {
 public:
  OpenMask() : _before(umask(0)) {}
  OpenMask(const OpenMask&) = delete;
  OpenMask& operator=(const OpenMask&) = delete;
  ~OpenMask() { umask(_before); }

 private:
  mode_t _before;
};

}  // namespace platform
