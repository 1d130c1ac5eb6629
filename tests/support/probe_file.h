#pragma once

#include <string>
#include <vector>

namespace platform {

// What the ffprobe program says of a media file: its streams' kinds in order ("video", "audio"), its length, and each
// stream's own length. Empty when it is no media file.
struct Probe {
  std::vector<std::string> streams;
  double seconds = 0;
  double videoSeconds = 0;
  double audioSeconds = 0;
};

Probe ProbeFile(const std::string& path);

// The loudest sample of the file's sound in dBFS, by ffmpeg's volume detector; -91 for silence or no sound.
double LoudestSound(const std::string& path);

}  // namespace platform
