#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "platform/prelude.h"

namespace Trovi {

// Asks the ffmpeg programs about movie files, off the main thread.
class FFmpegHelper {
 public:
  // Whether the movie, a local file or a web address, has a sound stream; false when it cannot be read.
  static void DetectAudioInfoInMovie(const std::string& path, Callback<void(bool)> callback);
  // The same, waiting for the answer.
  static bool HasAudioStream(const std::string& path);
};

// Runs a program with these arguments, no shell between, its standard input closed, and gives what it printed on its
// standard output; nothing when it could not start or did not exit with 0.
std::optional<std::string> RunProgram(const std::vector<std::string>& arguments);

}  // namespace Trovi
