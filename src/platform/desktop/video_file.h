#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "engine/scene/texture.h"

namespace platform {

// Why a video file cannot be played, in words a person can act on.
class VideoFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The pictures of a video file's first moving-picture track, in order, as RGBA textures no larger than kLongestSide.
// Reads only the file itself: no addresses, no play lists. Any one thread may use it.
class VideoFile {
 public:
  static constexpr int kLongestSide = 1280;

  struct Picture {
    engine::TexturePtr texture;
    double seconds = 0;  // from the start of the track
  };

  // Throws VideoFileError. A stop request ends any read under way, which then throws.
  explicit VideoFile(const std::string& path, std::stop_token stop = {});
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  // Nothing at the end of the track, or where the file is damaged past repair. A damaged picture is skipped.
  std::optional<Picture> Next();

 private:
  struct Decoder;
  std::unique_ptr<Decoder> _decoder;
};

}  // namespace platform
