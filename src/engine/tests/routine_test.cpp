/*
 * Checks when routines resume, what ends them and how tweens run on the same clocks. Routines
 * start on a host component and append words to notes, so one string shows both what ran and in
 * which order. The driver moves time on by frames, 60 to the second, and nothing waiting proceeds
 * between its steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "support/driver.h"

namespace engine {
namespace {

class RoutineTest : public testing::Test {
 protected:
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string word) {
    // Both arguments are taken by value, so they live in the coroutine's frame and outlast the
    // caller's temporaries.
    co_await wait;
    notes += word;
  }

  std::string notes;
  Driver driver;
  Ref<Component> host = SceneObject::Create("host")->AddComponent<Component>();
};

struct Ticker : Tracked {
  Routine Count(int* ticks) {
    // The first tick comes when the routine starts, before any wait. The body reads step through
    // this, so it must not resume once its Ticker is gone.
    for (;; co_await NextFrame()) *ticks += step;
  }
  int step = 1;
};

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
  Time::SetScale(0.5);
  host->StartRoutine(NoteAfter(Seconds(1), "scaled "));
  host->StartRoutine(NoteAfter(RealSeconds(1), "real "));
  driver.Step(59);
  EXPECT_EQ(notes, "");
  driver.Step();
  EXPECT_EQ(notes, "real ");
  // By now 60 frames at half speed have given the scaled wait 0.5 s. The skip at scale 0 adds
  // nothing, and 30 frames at full speed supply the rest.
  Time::SetScale(0);
  driver.Skip(3600);
  EXPECT_EQ(notes, "real ");
  Time::SetScale(1);
  driver.Step(30);
  EXPECT_EQ(notes, "real scaled ");
}

TEST_F(RoutineTest, AwaitsChildrenHandlesAndConditions) {
  bool open = false;
  const auto all = [](Routine child, RoutineHandle other, bool* open, std::string* notes) -> Routine {
    *notes += "begun ";
    co_await std::move(child);
    co_await other;
    co_await Until([&] { return *open; });
    *notes += "done";
  };
  const RoutineHandle other = host->StartRoutine(NoteAfter(Seconds(1), "other "));
  const RoutineHandle handle = host->StartRoutine(all(NoteAfter(NextFrame(), "child "), other, &open, &notes));
  // StartRoutine runs the body at once up to its first wait.
  EXPECT_EQ(notes, "begun ");
  driver.Wait(2);
  EXPECT_TRUE(handle.IsRunning());
  open = true;
  driver.Step();
  EXPECT_EQ(notes, "begun child other done");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsItselfAtItsNextWait) {
  RoutineHandle handle;
  // Stop is called through a pointer because the handle is assigned only after StartRoutine
  // returns; the first wait makes sure that has happened. The word is read after Stop, so the
  // frame must live until the next wait, and 40 letters are too many for the usual in-place string
  // storage.
  const auto quit = [](RoutineHandle* self, std::string* notes, std::string word) -> Routine {
    co_await NextFrame();
    self->Stop();
    *notes += word;
    co_await NextFrame();
    *notes += "too far";
  };
  handle = host->StartRoutine(quit(&handle, &notes, std::string(40, 'x')));
  driver.Step(5);
  EXPECT_EQ(notes, std::string(40, 'x'));
}

TEST_F(RoutineTest, EndsWithItsHostOrItsOwner) {
  // Switching the host off ends its routines for good: switching it on again at once does not
  // revive them.
  const std::function<void(Ref<Component>, std::unique_ptr<Ticker>&)> endings[] = {
      [](auto host, auto&) { host->SetActive(false), host->SetActive(true); },
      [](auto host, auto&) { host->Object()->Destroy(); },
      [](auto host, auto&) { host->DestroyComponent(); },
      [](auto, auto& ticker) { ticker.reset(); },
  };
  for (const auto& end : endings) {
    const Ref<Component> runner = SceneObject::Create("runner")->AddComponent<Component>();
    auto ticker = std::make_unique<Ticker>();
    int ticks = 0;
    const RoutineHandle handle = runner->StartRoutine(ticker->Count(&ticks));
    end(runner, ticker);
    driver.Step(10);
    EXPECT_LE(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineThatThrew) {
  driver.ExpectFault("boom");
  const auto fail = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  host->StartRoutine(fail());
  // Due in the same frame as the failing routine, so it shows that the exception does not cut that
  // frame's work short.
  host->StartRoutine(NoteAfter(NextFrame(), "fine"));
  driver.Step();
  EXPECT_EQ(notes, "fine");
}

TEST_F(RoutineTest, ATweenEasesAfterItsDelayAndCompletesOnce) {
  const Ref<SceneObject> object = host->Object();
  Tween::MoveLocal(object, {100, 0}, 1).SetEase(Ease::InQuad).SetDelay(0.5).OnComplete({host, [&] { notes += "end"; }});
  // The move starts from where the object is after the delay, not where it was when the tween was
  // made. After 1 s the tween is halfway, eased to 0.25: 20 + 80 * 0.25 = 40, where a start at 0
  // would give 25.
  object->SetLocalPosition({20, 0});
  driver.Wait(1);
  EXPECT_NEAR(object->LocalPosition().x, 40, 0.01);
  driver.Wait(2);
  EXPECT_EQ(object->LocalPosition().x, 100);
  EXPECT_EQ(notes, "end");
}

TEST_F(RoutineTest, ATweenLoopsOnItsClockUntilItsOwnerIsGone) {
  float value = -1;
  const Tween tween = Tween::Value(host, 0.f, 10.f, 1, [&](float v) { value = v; })
                          .SetLoops(Tween::kForever, Tween::Loop::PingPong)
                          .IgnoreTimeScale();
  Time::SetScale(0);
  driver.Wait(1.25);
  // The way up takes 1 s, and 0.25 s of the way back brings 10 down to 7.5, although scaled time
  // stands still.
  EXPECT_NEAR(value, 7.5, 0.01);
  host->Object()->Destroy();
  driver.Step(2);
  EXPECT_FALSE(tween.IsRunning());
}

}  // namespace
}  // namespace engine
