/*
 * Keeps one set of frame clocks for the run, which Advance moves once a call and the getters read.
 */
#include "engine/scene/time.h"

#include <cmath>

#include "engine/base/per_run.h"

namespace engine::Time {
namespace {

struct Clocks {
  double now = 0;
  // Both deltas read a frame's length, not 0, until the first Advance.
  double delta = kFrame;
  double unscaledNow = 0;
  double unscaledDelta = kFrame;
  double scale = 1;
  int64_t frames = 0;
};

}  // namespace

double Now() { return PerRun<Clocks>().now; }
double AmbientNow() { return std::floor(Now() / kAmbientStep) * kAmbientStep; }
double Delta() { return PerRun<Clocks>().delta; }
double UnscaledNow() { return PerRun<Clocks>().unscaledNow; }
double UnscaledDelta() { return PerRun<Clocks>().unscaledDelta; }
int64_t FrameCount() { return PerRun<Clocks>().frames; }
double Scale() { return PerRun<Clocks>().scale; }
// Negative scales become 0, and so does NaN, as its comparison fails; scaled time never runs
// backwards.
void SetScale(double scale) { PerRun<Clocks>().scale = scale > 0 ? scale : 0; }

void Advance(double unscaledSeconds) {
  Clocks& clocks = PerRun<Clocks>();
  clocks.unscaledDelta = unscaledSeconds;
  clocks.unscaledNow += unscaledSeconds;
  // At scale 0.5, 0.1 s adds 0.05 to `now`.
  clocks.delta = unscaledSeconds * clocks.scale;
  clocks.now += clocks.delta;
  ++clocks.frames;
}

}  // namespace engine::Time
