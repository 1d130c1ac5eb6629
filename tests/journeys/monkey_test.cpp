#include "support/app/monkey.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/background.h"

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
  EXPECT_THAT(never, Contains("UIBonusEffectPopUp"));
}

TEST(Monkey, StartsInTheBarSceneAndSwitchesItsPages) {
  Monkey monkey(8, {.barScene = true, .makesVideos = false});
  monkey.Play(400);
  EXPECT_THAT(monkey.Findings(), IsEmpty());
  EXPECT_THAT(monkey.ScreensReached(), Contains(StartsWith("BarMainScene/")));
}

// Frames go on beside lasting work, so work that never ends is a finding of its own, told once while it stays open.
TEST(Monkey, FindsWorkThatNeverEnds) {
  Monkey monkey(9, {.makesVideos = false, .hungAfter = 0.5});
  const PendingWork never = PendingWork::Lasting();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  monkey.Play(5);
  EXPECT_EQ(std::ranges::count_if(
                monkey.Findings(),
                [](const std::string& finding) { return finding.find("has been under way") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace Trovi
