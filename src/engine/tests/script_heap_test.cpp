#include "engine/qt/script_heap.h"

#include <gtest/gtest.h>

#include "engine/qt/qt_visual.h"
#include "engine/scene/resources.h"
#include "support/driver.h"

namespace engine {
namespace {

TEST(ScriptHeap, ASweepIsNearOnceAScreensBuildWouldFillTheHeapOrPassTwiceWhatTheLastSweepLeft) {
  constexpr size_t kLimit = 1 << 20;
  struct Case {
    const char* what;
    size_t total, used, afterLastSweep, outside;
    bool near;
  };
  const Case cases[] = {
      {"room for several screens", 200'000, 100'000, 60'000, 0, false},
      {"full, with half of it garbage", 200'000, 190'000, 60'000, 0, true},
      {"full, but mostly kept by the last sweep: it grows instead", 200'000, 195'000, 150'000, 0, false},
      {"growing towards twice what the last sweep left", 100'000, 99'000, 55'000, 0, true},
      {"a large heap, whose screens take more", 314'000, 310'000, 175'000, 0, true},
      {"a small heap, with more than a quarter of it free", 64'000, 40'000, 30'000, 0, false},
      {"a small heap, with less than a quarter of it free", 64'000, 50'000, 30'000, 0, true},
      {"full, but of 16 chunks or fewer: it grows instead", 20'000, 20'000, 5'000, 0, false},
      {"the bytes outside near their limit", 200'000, 100'000, 60'000, kLimit * 4 / 5, true},
      {"the bytes outside at half their limit", 200'000, 100'000, 60'000, kLimit / 2, false},
  };
  for (const Case& c : cases) {
    const ScriptHeapFill fill{.totalSlots = c.total,
                              .usedSlots = c.used,
                              .usedAfterLastSweep = c.afterLastSweep,
                              .outsideBytes = c.outside,
                              .outsideLimit = kLimit};
    EXPECT_EQ(ScriptHeap::SweepIsNear(fill), c.near) << c.what;
  }
}

// Each instance leaves its list of objects to the heap.
constexpr char kLittering[] = R"(Canvas {
  property var litter: { const all = []; for (let i = 0; i < 300; ++i) all.push({ at: i }); return all; }
})";

// A heap that the tests litter, read through a template that stays.
class LitteredHeap : public testing::Test {
 protected:
  Driver driver;
  const std::string littering = driver.Template(kLittering);
  const Ref<SceneObject> stays = SceneObject::Instantiate(driver.Template("Canvas {}"));
  const QObject& built = *QtVisual::Of(stays.Get())->Source();
};

TEST_F(LitteredHeap, ANearSweepIsTakenAtTheEndOfAFrameThatFreedATemplateAndNoOther) {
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

// A scene switch lets go of the scene it left while only the loading screen shows, sweep or no sweep near.
TEST_F(LitteredHeap, UnloadingUnusedAssetsSweepsAtOnceThoughNoSweepIsNear) {
  for (int round = 0; round < 3; ++round) SceneObject::Instantiate(littering)->Destroy();
  driver.Step();
  const ScriptHeapFill left = ScriptHeap::FillOf(built);
  ASSERT_FALSE(ScriptHeap::SweepIsNear(left)) << "the frame's own sweep would hide the release's";

  Resources::UnloadUnusedAssets();
  EXPECT_LT(ScriptHeap::FillOf(built).usedSlots, left.usedSlots);
}

}  // namespace
}  // namespace engine
