/*
 * Fills a temporary folder with files, either through an ffmpeg command or from given bytes.
 */
#include "support/test_clips.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace platform {

TestClips& TestClips::Make(const std::string& name, const std::string& arguments) {
  const std::string command = "ffmpeg -loglevel error -nostdin -y " + arguments + " '" + _folder / name + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("ffmpeg could not make " + name);
  return *this;
}

TestClips& TestClips::Write(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the return.
  std::ofstream(_folder / name, std::ios::binary) << bytes;
  return *this;
}

}  // namespace platform
