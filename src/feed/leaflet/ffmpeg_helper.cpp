#include "feed/leaflet/ffmpeg_helper.h"

#include <filesystem>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/media/video_player.h"
#include "engine/scene/background.h"
#include "platform/addresses.h"
#include "platform/process.h"

namespace Trovi {
namespace {

struct Probes {
  int begun = 0;
  int cancelled = 0;  // the last probe begun before the latest cancel
};

// A local path becomes absolute, so that no name can pass for an option; a web address stays as it is.
std::optional<std::string> MovieArgument(const std::string& path) {
  if (platform::IsWebAddress(path)) return path;
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (error || !std::filesystem::is_regular_file(absolute, error)) return std::nullopt;
  return absolute.string();
}

// A movie that cannot be read has no sound to tell. The log names the movie where FFmpeg's failure text would stand:
// the program runner gives back no error text.
bool Unreadable(const std::string& movie) {
  Log::Info(Format("--- OnFailuer ::{0}", movie));
  return false;
}

}  // namespace

bool FFmpegHelper::HasAudioStream(const std::string& path) {
  const std::optional<std::string> movie = MovieArgument(path);
  if (!movie) return Unreadable(path);
  // FFmpeg's runner hands its console over line by line, so the stream listing is asked of ffprobe, one
  // "index,type" line a stream. A server that stops answering must not hold the probe for good: five seconds. The
  // address is the server's, so the probe reaches no more than the player would.
  const SourceLimits limits = SourceLimitsOf(*movie);
  const auto printed = RunProgram({"ffprobe", "-v", "error", "-rw_timeout", "5000000", "-protocol_whitelist",
                                   limits.protocols, "-format_whitelist", limits.formats, "-show_entries",
                                   "stream=index,codec_type", "-of", "csv=p=0", *movie});
  if (!printed) return Unreadable(*movie);
  for (const std::string& line : Split(*printed, '\n')) {
    if (Trim(line) == "1,audio") return true;
  }
  return false;
}

void FFmpegHelper::DetectAudioInfoInMovie(const std::string& path, Callback<void(bool)> callback) {
  const int probe = ++PerRun<Probes>().begun;
  RunInBackground<bool>([path] { return HasAudioStream(path); },
                        Callback<void(bool)>::Unowned([probe, callback = std::move(callback)](bool hasAudio) {
                          if (probe > PerRun<Probes>().cancelled && callback) callback(hasAudio);
                        }));
}

void FFmpegHelper::CancelDetectAudioInfoInMovie() { PerRun<Probes>().cancelled = PerRun<Probes>().begun; }

}  // namespace Trovi
