#include "engine/qt/script_heap.h"

#include <gtest/gtest.h>

#include "engine/qt/qt_visual.h"
#include "support/driver.h"

namespace engine {
namespace {

// A chunk holds 2,016 slots; the script engine sweeps no heap of 16 chunks or fewer.
constexpr size_t kSixteenChunks = 2016 * 16;

TEST(ScriptHeap, ASweepIsNearOnceAScreensBuildWouldFillTheHeapOrPassTwiceWhatTheLastSweepLeft) {
  struct Case {
    const char* what;
    ScriptHeapFill fill;
    bool near;
  };
  const Case cases[] = {
      {"room for several screens", {.totalSlots = 200'000, .usedSlots = 100'000, .usedAfterLastSweep = 60'000}, false},
      {"full, with half of it garbage",
       {.totalSlots = 200'000, .usedSlots = 190'000, .usedAfterLastSweep = 60'000},
       true},
      {"full, but mostly kept by the last sweep: it grows instead",
       {.totalSlots = 200'000, .usedSlots = 195'000, .usedAfterLastSweep = 150'000},
       false},
      {"growing towards twice what the last sweep left",
       {.totalSlots = 100'000, .usedSlots = 99'000, .usedAfterLastSweep = 55'000},
       true},
      {"full, but small enough after a screen to grow instead", {.totalSlots = 8'000, .usedSlots = 8'000}, false},
      {"full, and past 16 chunks after a screen",
       {.totalSlots = kSixteenChunks - 100, .usedSlots = kSixteenChunks - 100},
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptHeap::SweepIsNear(c.fill), c.near) << c.what;
}

// Each instance leaves its list of objects to the heap.
constexpr char kLittering[] = R"(Canvas {
  property var litter: { const all = []; for (let i = 0; i < 300; ++i) all.push({ at: i }); return all; }
})";

TEST(ScriptHeap, ANearSweepIsTakenAtTheEndOfAFrameThatFreedATemplateAndNoOther) {
  Driver driver;
  const std::string littering = driver.Template(kLittering);
  const Ref<SceneObject> stays = SceneObject::Instantiate(driver.Template("Canvas {}"));
  const QObject& built = *QtVisual::Of(stays.Get())->Source();
  // Whichever sweeps first, it leaves the heap room for a frame's allocations, so that the script engine does not
  // sweep by itself in the frames below.
  for (int round = 0; round < 40; ++round) SceneObject::Instantiate(littering)->Destroy();
  driver.Step();

  std::vector<Ref<SceneObject>> kept{SceneObject::Instantiate(littering)};
  while (!ScriptHeap::SweepIsNear(ScriptHeap::FillOf(built))) {
    ASSERT_LT(kept.size(), 400U) << "no sweep came near";
    kept.push_back(SceneObject::Instantiate(littering));
  }
  const ScriptHeapFill near = ScriptHeap::FillOf(built);
  ASSERT_GT(near.totalSlots - near.usedSlots, 1000U) << "the script engine would sweep by itself";
  driver.Step(3);
  EXPECT_GE(ScriptHeap::FillOf(built).usedSlots, near.usedSlots) << "swept in a frame that freed nothing";

  for (const Ref<SceneObject>& object : kept) object->Destroy();
  driver.Step();
  EXPECT_LT(ScriptHeap::FillOf(built).usedSlots, near.usedSlots) << "not swept at the frame that freed the templates";
}

}  // namespace
}  // namespace engine
