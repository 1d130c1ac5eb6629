#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace platform {

// Who hears one FFmpeg command, on the main thread, in this order: start; progress texts; one failure or one
// success text; finish. Any of them may be empty.
struct FFmpegReports {
  engine::Callback<void()> start;
  engine::Callback<void(std::string)> progress;
  engine::Callback<void(std::string)> failure;
  engine::Callback<void(std::string)> success;
  engine::Callback<void()> finish;
};

// One FFmpeg command under way. Cancelling kills the program, and the command then ends as a failure.
class FFmpegJob {
 public:
  struct State;
  explicit FFmpegJob(std::shared_ptr<State> state) : _state(std::move(state)) {}
  void Cancel() const;
  bool IsRunning() const;

 private:
  std::shared_ptr<State> _state;
};

// Runs the ffmpeg program off the main thread with the given arguments, each one as it stands: no shell, standard
// input closed. The progress texts are FFmpeg's console lines and the blocks of its own progress output.
class FFmpegRunner {
 public:
  static FFmpegJob Run(std::vector<std::string> arguments, FFmpegReports reports);
  // The program run; tests point it elsewhere.
  static void SetProgram(std::string program);

  // Reads a progress text: an input's "Duration:" line is kept in `duration` (seconds), a position in a progress
  // block or a console "time=" turns into a ratio of it, from 0 to 1. False when the text told neither.
  static bool ParseProgress(const std::string& text, float& duration, float& ratio);
};

}  // namespace platform
