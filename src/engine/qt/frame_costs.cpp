/*
 * Measures the CPU time spent on each frame outside drawing. The window's signals add each drawing
 * to _drawn, and FrameBegins subtracts that sum from the time since the last start, then resets
 * both. The readings must come from one thread, since each thread has its own CPU clock.
 */
#include "engine/qt/frame_costs.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/qt/stage.h"

namespace engine {

double ClockSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ThreadCpuSeconds() { return ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }

// The window draws on the main thread, between frames, so its signals arrive there.
FrameCosts::FrameCosts() {
  QQuickWindow& window = Stage::Current().Window();
  // Direct, so that the clock is read during the signal itself, not later from the event loop.
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window, [this] { DrawingBegins(); }, Qt::DirectConnection);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [this] { DrawingEnds(); }, Qt::DirectConnection);
}

void FrameCosts::DrawingBegins() { _drawStarted = ThreadCpuSeconds(); }
void FrameCosts::DrawingEnds() {
  _drawEnded = ThreadCpuSeconds();
  _lastDrawing = _drawEnded - _drawStarted;
  _drawn += _lastDrawing;
  ++_draws;
}

FrameCosts& FrameCosts::Current() { return PerRun<FrameCosts>(); }

void FrameCosts::FrameBegins() {
  const double now = ThreadCpuSeconds();
  // Started at 2.000, now 2.010, with 0.004 drawn: 0.006 is kept.
  if (_keeping && _frameStarted >= 0) _kept.push_back(std::max(0.0, now - _frameStarted - _drawn));
  _frameStarted = now;
  _drawn = 0;
}

void FrameCosts::Begin() {
  _kept.clear();
  _keeping = true;
  _frameStarted = ThreadCpuSeconds();
  // Earlier drawing lies before the new start, so it must not be subtracted.
  _drawn = 0;
}

// The frame in progress is left out, since only FrameBegins adds a cost.
std::vector<double> FrameCosts::End() {
  _keeping = false;
  return std::exchange(_kept, {});
}

}  // namespace engine
