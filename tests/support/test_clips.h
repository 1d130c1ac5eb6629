#pragma once

#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace platform {

// Video files made by the ffmpeg program in a folder of their own, so that what a player reads does not come from the
// code under test.
class TestClips {
 public:
  // NAME from ffmpeg's input and output options; throws when ffmpeg fails.
  TestClips& Make(const std::string& name, const std::string& arguments);
  // NAME holding exactly these bytes, for a file that is no video.
  TestClips& Write(const std::string& name, const std::string& bytes);

  std::string operator/(std::string_view name) const { return _folder / name; }

 private:
  TempFolder _folder;
};

}  // namespace platform
