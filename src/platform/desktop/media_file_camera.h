#pragma once

#include <atomic>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/ar_camera.h"

namespace platform {

class VideoFile;

// A video file in place of the camera, played on a thread of its own at its own pace and looped. A file that cannot
// be played is logged once, and the drawn street shows instead.
class MediaFileCamera final : public StreamingCamera {
 public:
  explicit MediaFileCamera(std::string path) : _path(std::move(path)) {}
  ~MediaFileCamera() override { StopFeed(); }

  // Once the file has failed and the log has said so; it is not tried again in this run.
  bool Failed() const { return _failed; }

 protected:
  void StartFeed() override;
  void StopFeed() override;

 private:
  void Play(std::stop_token stop);
  // The number of pictures shown.
  int PlayOnce(VideoFile& file, const std::stop_token& stop);

  std::string _path;
  std::atomic<bool> _failed = false;
  std::jthread _player;
};

}  // namespace platform
