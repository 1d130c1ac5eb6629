#include "support/app/monkey.h"

#include <gmock/gmock.h>

namespace Trovi {
namespace {

using testing::IsEmpty;

// A short random run, against a server that fails one reply in ten, leaves no fault and no screen without a way out.
TEST(Monkey, PlaysAShortRunWithoutFindings) {
  Monkey monkey(7);
  monkey.Play(600);
  EXPECT_THAT(monkey.Findings(), IsEmpty());
  EXPECT_GE(monkey.ScreensReached().size(), 5u) << "the run hardly left the start";
}

}  // namespace
}  // namespace Trovi
