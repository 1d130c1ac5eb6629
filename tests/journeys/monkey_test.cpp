#include "support/app/monkey.h"

#include <gmock/gmock.h>

namespace Trovi {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A short random run, against a server that fails one reply in ten, leaves no fault and no screen without a way out.
// Its pages count as screens, and what it reached is not listed as never reached.
TEST(Monkey, PlaysAShortRunWithoutFindings) {
  Monkey monkey(7, {.makesVideos = false});
  monkey.Play(600);
  EXPECT_THAT(monkey.Findings(), IsEmpty());
  EXPECT_GE(monkey.ScreensReached().size(), 5u) << "the run hardly left the start";
  EXPECT_THAT(monkey.ScreensReached(), Contains(StartsWith("MainScene/Home/")));
  const std::vector<std::string> never = monkey.ScreensNeverReached();
  for (const std::string& screen : monkey.ScreensReached()) EXPECT_THAT(never, Not(Contains(screen)));
  EXPECT_THAT(never, Contains("BarMainScene/CollectPage"));
  EXPECT_THAT(never, Contains("PibboBasketballSceneNew"));
}

TEST(Monkey, StartsInTheBarSceneAndSwitchesItsPages) {
  Monkey monkey(8, {.barScene = true, .makesVideos = false});
  monkey.Play(400);
  EXPECT_THAT(monkey.Findings(), IsEmpty());
  EXPECT_THAT(monkey.ScreensReached(), Contains(StartsWith("BarMainScene/")));
}

}  // namespace
}  // namespace Trovi
