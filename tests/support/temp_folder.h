#pragma once

#include <string>
#include <string_view>

namespace platform {

// A new, empty folder that goes away with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  std::string operator/(std::string_view name) const { return (_path + '/').append(name); }

 private:
  std::string _path;
};

}  // namespace platform
