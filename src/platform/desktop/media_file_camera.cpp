#include "platform/desktop/media_file_camera.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/base/log.h"
#include "platform/desktop/video_file.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A damaged time stamp could otherwise hold a picture for hours.
constexpr double kLongestPause = 1;
// How long the last picture stays, when the file does not say.
constexpr double kUsualPause = 0.04;

Clock::duration Span(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Sleeps until `time`; false when stopped first.
bool SleepUntil(Clock::time_point time, const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  return !woken.wait_until(lock, stop, time, [] { return false; }) && !stop.stop_requested();
}

}  // namespace

void MediaFileCamera::StartFeed() {
  if (_failed) return;
  _player = std::jthread([this](std::stop_token stop) { Play(std::move(stop)); });
}

void MediaFileCamera::StopFeed() {
  if (!_player.joinable()) return;
  _player.request_stop();
  _player.join();
}

void MediaFileCamera::Play(std::stop_token stop) {
  try {
    for (bool first = true; !stop.stop_requested(); first = false) {
      VideoFile file(_path, stop);
      if (PlayOnce(file, stop) == 0 && !stop.stop_requested()) {
        throw VideoFileError(first ? "none of its pictures can be decoded" : "it no longer plays");
      }
    }
  } catch (const std::exception& error) {
    if (stop.stop_requested()) return;
    ShowNothing();
    engine::Log::Error("The camera's video file " + _path +
                       " cannot be played, so the hunts show the drawn street: " + error.what());
    _failed = true;
  }
}

int MediaFileCamera::PlayOnce(VideoFile& file, const std::stop_token& stop) {
  int shown = 0;
  Clock::time_point due = Clock::now();
  double previous = 0;
  double usual = kUsualPause;
  while (std::optional<VideoFile::Picture> picture = file.Next()) {
    const double pause = shown == 0 ? 0 : std::clamp(picture->seconds - previous, 0.0, kLongestPause);
    if (pause > 0) usual = pause;
    previous = picture->seconds;
    // A slow decoder does not make the pictures after it hurry.
    due = std::max(due + Span(pause), Clock::now() - Span(kUsualPause));
    if (!SleepUntil(due, stop)) return shown;
    Show(std::move(picture->texture));
    ++shown;
  }
  // The last picture stays for as long as the others, also before the file starts again.
  SleepUntil(due + Span(usual), stop);
  return shown;
}

}  // namespace platform
