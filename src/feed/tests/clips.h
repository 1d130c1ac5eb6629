#pragma once

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace Trovi {

// Clips made by the ffmpeg program, so that what the player reads does not come from the code under test: a portrait
// clip with sound and a file of noise.
class TestClips {
 public:
  TestClips() {
    Make("clip.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    std::ofstream(folder / "broken.mp4") << std::string(4096, '\x5a');
  }

  std::string operator/(std::string_view name) const { return folder / name; }

 private:
  void Make(const std::string& name, const std::string& arguments) const {
    const std::string command = "ffmpeg -loglevel error -nostdin -y " + arguments + " '" + folder / name + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("ffmpeg could not make " + name);
  }

  platform::TempFolder folder;
};

inline const TestClips& SharedTestClips() {
  static const TestClips clips;
  return clips;
}

}  // namespace Trovi
