#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

namespace engine {

// The main thread's work of each frame with drawing left out: its CPU time from one frame's start to the next, less
// what the window spent synchronising, rendering and swapping in between. The time of other processes, and waits,
// do not count. The real-time host reports each frame's start; nothing is kept until Begin.
class FrameCosts {
 public:
  FrameCosts();
  FrameCosts(const FrameCosts&) = delete;
  FrameCosts& operator=(const FrameCosts&) = delete;

  static FrameCosts& Current();

  void FrameBegins();
  // The window's signals call these about each drawing.
  void DrawingBegins();
  void DrawingEnds();
  // Keeps the cost of every frame that ends from now on, in seconds, until End hands them over. Of the frame in
  // progress only what comes after this call counts: what the frame did before is not what is being measured.
  void Begin();
  std::vector<double> End();
  size_t Kept() const { return _kept.size(); }
  // The main thread's CPU seconds at the present frame's start, and at the end of the last drawing with the CPU
  // seconds that drawing took; kept whether or not Begin was called.
  double FrameStarted() const { return _frameStarted; }
  double LastDrawingEnded() const { return _drawEnded; }
  double LastDrawing() const { return _lastDrawing; }
  // How often the window has drawn since the run began.
  int64_t Draws() const { return _draws; }

 private:
  double _frameStarted = -1;  // thread CPU seconds; negative before the first frame
  double _drawStarted = 0;
  double _drawn = 0;  // during the present frame
  int64_t _draws = 0;
  double _drawEnded = 0, _lastDrawing = 0;
  bool _keeping = false;
  std::vector<double> _kept;
};

// Seconds on one of the system's clocks: CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID and the like.
double ClockSeconds(clockid_t clock);
// CPU seconds the calling thread has used.
double ThreadCpuSeconds();

}  // namespace engine
