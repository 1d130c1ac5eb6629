/*
 * Leads FrameCosts by hand through frames of known CPU time and checks what it keeps of them.
 */
#include "engine/qt/frame_costs.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace engine {
namespace {

// Burns CPU rather than sleeping, as a sleeping thread's CPU clock stands still.
void Spin(double seconds) {
  for (const double end = ThreadCpuSeconds() + seconds; ThreadCpuSeconds() < end;) {
  }
}

TEST(FrameCosts, KeepTheMainThreadsWorkOfEachFrameFromBeginLessItsDrawing) {
  const Driver driver;
  FrameCosts costs;
  costs.FrameBegins();
  // Work of the frame before Begin, which must not count: the first kept cost is 0.02, not 0.03.
  Spin(0.01);
  costs.Begin();
  Spin(0.02);
  costs.DrawingBegins();
  Spin(0.03);
  costs.DrawingEnds();
  costs.FrameBegins();
  EXPECT_NEAR(costs.LastDrawing(), 0.03, 0.005);
  EXPECT_GE(costs.FrameStarted(), costs.LastDrawingEnded()) << "the frame under way began after that drawing";
  Spin(0.005);
  costs.FrameBegins();

  const std::vector<double> kept = costs.End();
  ASSERT_EQ(kept.size(), 2U);
  EXPECT_NEAR(kept[0], 0.02, 0.005) << "the frame from Begin on, less the drawing";
  EXPECT_NEAR(kept[1], 0.005, 0.003) << "the drawing counts only in its own frame";
  // After End, a further frame adds nothing.
  costs.FrameBegins();
  EXPECT_EQ(costs.Kept(), 0U);
}

}  // namespace
}  // namespace engine
