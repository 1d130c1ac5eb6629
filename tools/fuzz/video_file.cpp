// A video file as the feed and the video maker play it: through our player, opened, played and seeked, with a still
// frame grabbed beside it, until it plays to its end, fails, or a second and a half has gone. Whatever the file holds,
// the player reports at most one error, the still frame is answered once, and a frame shown has a sane size and all
// its pixels.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/media/video_player.h"

using namespace engine;

namespace {

using PlayerEvent = VideoPlayer::EventType;
using Clock = std::chrono::steady_clock;

// The input goes to a file of this process's own, which goes with the process.
struct InputFile {
  std::string path = std::filesystem::temp_directory_path() / ("trovi-fuzz-video-" + std::to_string(getpid()) + ".mp4");
  ~InputFile() {
    std::error_code error;
    std::filesystem::remove(path, error);
  }
};

const std::string& FilePath() {
  static const InputFile file;
  return file.path;
}

void WriteFile(const uint8_t* data, size_t size) {
  std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void CheckFrame(const VideoPlayer& player) {
  const TexturePtr frame = player.Frame();
  if (!frame) return;
  const auto side = [](int length) { return length > 0 && length <= Texture::kMaxSide; };
  if (!side(frame->Width()) || !side(frame->Height()) ||
      frame->Pixels().size() != static_cast<size_t>(frame->Width()) * frame->Height() * 4) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool configured = [] {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    return true;
  }();
  (void)configured;
  WriteFile(data, size);

  int errors = 0;
  bool finished = false;
  int grabbed = 0;
  bool seeked = false;
  const auto player = VideoPlayer::Create();
  player->OnEvent.Add(
      Callback<void(PlayerEvent, VideoPlayer::ErrorCode)>::Unowned([&](PlayerEvent event, VideoPlayer::ErrorCode) {
        if (event == PlayerEvent::Error) ++errors;
        if (event == PlayerEvent::FinishedPlaying) finished = true;
      }));
  player->Open(FilePath(), true);
  player->GrabFrame(0.1, 32, 32, Callback<void(TexturePtr)>::Unowned([&](TexturePtr) { ++grabbed; }));

  const auto deadline = Clock::now() + std::chrono::milliseconds(1500);
  while (Clock::now() < deadline && !(grabbed > 0 && (finished || errors > 0))) {
    player->Update();
    CheckFrame(*player);
    if (!seeked && player->Position() > 0) {
      seeked = true;
      player->SetRate(4);
      player->Seek(player->Duration() / 2, false);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The grab gives up after a second, so by now it has answered, once.
  if (errors > 1 || grabbed != 1) std::abort();
  player->Close();
  return 0;
}
