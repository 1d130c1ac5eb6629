#include "feed/leaflet/ffmpeg_helper.h"

#include <filesystem>

#include "engine/scene/background.h"
#include "platform/addresses.h"
#include "platform/process.h"

namespace Trovi {
namespace {

// A local path becomes absolute, so that no name can pass for an option; a web address stays as it is.
std::optional<std::string> MovieArgument(const std::string& path) {
  if (platform::IsWebAddress(path)) return path;
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (error || !std::filesystem::is_regular_file(absolute, error)) return std::nullopt;
  return absolute.string();
}

}  // namespace

bool FFmpegHelper::HasAudioStream(const std::string& path) {
  const std::optional<std::string> movie = MovieArgument(path);
  if (!movie) return false;
  // A server that stops answering must not hold the probe for good: five seconds, in microseconds.
  const auto printed = RunProgram({"ffprobe", "-v", "error", "-rw_timeout", "5000000", "-select_streams", "a",
                                   "-show_entries", "stream=codec_type", "-of", "csv=p=0", *movie});
  return printed && printed->find("audio") != std::string::npos;
}

void FFmpegHelper::DetectAudioInfoInMovie(const std::string& path, Callback<void(bool)> callback) {
  RunInBackground<bool>([path] { return HasAudioStream(path); }, std::move(callback));
}

}  // namespace Trovi
