// FFmpeg's progress texts, one after another with the same kept duration, as a command's reports arrive: a line of
// its console or a block of its progress output per text, the texts apart by a zero byte. Whatever they say, the
// ratio shown stays a number from 0 to 1 and the duration kept is never negative.

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/ffmpeg_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  float duration = 0;
  float ratio = 0;
  while (!input.empty()) {
    const size_t end = std::min(input.find('\0'), input.size());
    platform::FFmpegRunner::ParseProgress(std::string(input.substr(0, end)), duration, ratio);
    if (!(ratio >= 0 && ratio <= 1) || !(duration >= 0) || !std::isfinite(duration)) std::abort();
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return 0;
}
