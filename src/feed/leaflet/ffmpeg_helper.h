#pragma once

#include <string>

#include "engine/base/callback.h"
#include "platform/prelude.h"

namespace Trovi {

// Asks the ffmpeg programs about movie files, off the main thread.
class FFmpegHelper {
 public:
  // Whether the movie, a local file or a web address, has sound: its second stream, after the picture, is audio.
  // False when it cannot be read.
  static void DetectAudioInfoInMovie(const std::string& path, Callback<void(bool)> callback);
  // Stops waiting: an answer to a probe begun before is dropped.
  static void CancelDetectAudioInfoInMovie();
  // The same, waiting for the answer.
  static bool HasAudioStream(const std::string& path);
};

}  // namespace Trovi
